// make-club SOURCE OUTPUT: writes a shipped club file (Pelko.clb / Pelko.net)
// from its readable source in data/club/, with correct check sums.
#include "club_source.h"
#include "file_write.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-club SOURCE OUTPUT\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-club: cannot read %s\n", argv[1]);
        return 1;
    }
    QString error;
    const auto bytes = pelko::MakeClubFile(QString::fromUtf8(source.readAll()), &error);
    if (!bytes) {
        std::fprintf(stderr, "make-club: %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    if (!pelko::WriteFileReplacing(QString::fromLocal8Bit(argv[2]), *bytes)) {
        std::fprintf(stderr, "make-club: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
