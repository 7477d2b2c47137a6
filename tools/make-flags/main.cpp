// make-flags TABLE FLAGDIRS OUTDIR
// Reads the country table (continent, index, ISO code, short, English, Russian) and
// writes OUTDIR/Flags<continent>.png: the continent's flags side by side, 16 x 11
// each, the flag of index k at x = 16 k. FLAGDIRS is a ":"-separated list of
// folders holding <code>.png; the first folder with the flag gives it (a larger
// picture is scaled down smoothly). A row without a flag in any of them gets a
// neutral drawn flag; its code is listed on stderr. Also writes OUTDIR/countries.qrc
// holding the lists and the table.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kW = 16, kH = 11;

// Grey field, dark frame: a flag that says "none known" without pretending to be one.
QImage NeutralFlag(bool unknown) {
    QImage image(kW, kH, QImage::Format_ARGB32);
    image.fill(QColor(225, 225, 225));
    QPainter p(&image);
    p.setPen(QColor(110, 110, 110));
    p.drawRect(0, 0, kW - 1, kH - 1);
    if (unknown) {
        p.setPen(QColor(80, 80, 80));
        QFont f;
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, kW, kH), Qt::AlignCenter, QStringLiteral("?"));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-flags TABLE FLAGDIR[:FLAGDIR...] OUTDIR\n");
        return 2;
    }
    const QString table = QString::fromLocal8Bit(argv[1]);
    const QStringList flagDirs = QString::fromLocal8Bit(argv[2]).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    QFile in(table);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-flags: cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<int, std::vector<QString>> codes;  // continent -> ISO code by index
    QTextStream text(&in);
    text.setEncoding(QStringConverter::Utf8);
    while (!text.atEnd()) {
        const QString line = text.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 6) {
            std::fprintf(stderr, "make-flags: bad row: %s\n", qPrintable(line));
            return 1;
        }
        const int continent = f[0].toInt();
        const int index = f[1].toInt();
        auto& list = codes[continent];
        if (index != int(list.size())) {
            std::fprintf(stderr, "make-flags: continent %d: index %d out of order\n", continent, index);
            return 1;
        }
        list.push_back(f[2]);
    }
    QFile qrc(outDir + QStringLiteral("/countries.qrc"));
    if (!qrc.open(QIODevice::WriteOnly)) return 1;
    QTextStream q(&qrc);
    q << "<RCC>\n  <qresource prefix=\"/pelko/countries\">\n";
    q << "    <file alias=\"countries.tsv\">" << table << "</file>\n";
    for (const auto& [continent, list] : codes) {
        QImage strip(kW * int(list.size()), kH, QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        QPainter p(&strip);
        for (size_t k = 0; k < list.size(); ++k) {
            QImage flag;
            if (list[k] != QLatin1String("-")) {
                for (const QString& dir : flagDirs) {
                    if (flag.load(dir + QLatin1Char('/') + list[k] + QStringLiteral(".png"))) break;
                }
                if (!flag.isNull() && flag.size() != QSize(kW, kH))
                    flag = flag.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                if (flag.isNull()) std::fprintf(stderr, "make-flags: no flag for %s, drawn neutral\n", qPrintable(list[k]));
            }
            if (flag.isNull()) flag = NeutralFlag(list[k] == QLatin1String("-"));
            p.drawImage(QRect(kW * int(k), 0, kW, kH), flag);
        }
        p.end();
        const QString name = QStringLiteral("Flags%1.png").arg(continent);
        if (!strip.save(outDir + QLatin1Char('/') + name)) return 1;
        q << "    <file>" << name << "</file>\n";
    }
    q << "  </qresource>\n</RCC>\n";
    return 0;
}
