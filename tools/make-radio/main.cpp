// make-radio STATIONS DIR LIST: reads the station list STATIONS (UTF-8), writes it to
// LIST as the program reads it (Windows-1251, CR LF) and draws the logo package as
// DIR/RCDATA/NAME.png, ready for make-package to pack into KavRadio02.dll.
#include "file_write.h"
#include "radio_art.h"
#include "radio_stations.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

using namespace pelko;

namespace {

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "make-radio: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-radio STATIONS DIR LIST\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-radio: cannot read %s\n", argv[1]);
        return 1;
    }
    // Every line goes over as it stands (comments too), in the list's code page.
    QByteArray list;
    int lineNumber = 0;
    for (const QByteArray& line : TextFileLines(source.readAll())) {
        ++lineNumber;
        const QString text = QString::fromUtf8(line);
        const QByteArray ansi = AnsiBytes(text);
        if (AnsiText(ansi) != text) {
            std::fprintf(stderr, "make-radio: line %d has letters Windows-1251 lacks\n", lineNumber);
            return 1;
        }
        if (!line.isEmpty() && !line.startsWith('#') && !ParseStationLine(ansi)) {
            std::fprintf(stderr, "make-radio: line %d is no station line\n", lineNumber);
            return 1;
        }
        list += ansi + "\r\n";
    }
    const QList<RadioStation> stations = ParseStationList(list);
    QSet<QByteArray> ids;
    for (const RadioStation& s : stations) {
        if (ids.contains(s.Id)) {
            std::fprintf(stderr, "make-radio: identifier %s twice\n", s.Id.constData());
            return 1;
        }
        ids.insert(s.Id);
    }
    if (!WriteFileReplacing(QString::fromLocal8Bit(argv[3]), list)) {
        std::fprintf(stderr, "make-radio: cannot write %s\n", argv[3]);
        return 1;
    }

    const QDir root(QString::fromLocal8Bit(argv[2]));
    if (!root.mkpath(QStringLiteral("RCDATA"))) {
        std::fprintf(stderr, "make-radio: cannot create %s\n", argv[2]);
        return 1;
    }
    const QString png = root.filePath(QStringLiteral("RCDATA/"));
    bool ok = Save(radioart::MainPicture(true), png + "RRADIO_MAING.png");
    ok &= Save(radioart::MainPicture(false), png + "RRADIO_MAINR.png");
    ok &= Save(radioart::Frame(), png + "RRADIO_RAMKA.png");
    for (int step = 0; step <= 10; ++step)
        ok &= Save(radioart::VolumePicture(step), png + QStringLiteral("RRADIO_VOLUME%1.png").arg(step, 2, 10, QChar('0')));
    ok &= Save(radioart::Logo(QString()), png + "RRADIO_LOGO_RADIOUN.png");
    for (const RadioStation& s : stations) ok &= Save(radioart::Logo(s.Name), png + s.Logo + ".png");
    std::printf("make-radio: %lld stations\n", static_cast<long long>(stations.size()));
    return ok ? 0 : 1;
}
