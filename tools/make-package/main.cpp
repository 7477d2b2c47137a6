// make-package OUTPUT FOLDER [--keep-extensions]
// Builds an asset package from FOLDER laid out as TYPE/NAME files, for example
//   voice/RCDATA/Ch06VoiceEng.wav  ->  entry RCDATA/Ch06VoiceEng
// File extensions are dropped unless --keep-extensions is given.
#include "package_writer.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool keep = args.removeAll(QStringLiteral("--keep-extensions")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make-package OUTPUT.dll FOLDER [--keep-extensions]\n");
        return 2;
    }
    QList<pelko::PackageEntry> entries;
    QString error;
    if (!pelko::CollectPackageFolder(args[1], &entries, &error, keep) ||
        !pelko::WritePackage(args[0], entries, &error)) {
        std::fprintf(stderr, "make-package: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s: %lld resources\n", qPrintable(args[0]), static_cast<long long>(entries.size()));
    return 0;
}
