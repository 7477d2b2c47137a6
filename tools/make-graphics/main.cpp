// make-graphics DIR: draws the interface graphics package as DIR/TYPE/NAME.ext
// (JPEG backdrops, PNG title pictures, ribbons and icon strips, GIF animations),
// ready for make-package to pack into KavCGraph1.dll.
#include "gif_writer.h"
#include "lang.h"
#include "purple_art.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cmath>

using namespace pelko;
using namespace pelko::graphics;

namespace {

// The picture-language suffixes with their language indexes (Japanese and Korean
// share the English pictures, so they get none of their own).
struct PictureLanguage {
    // The code is appended to each per-language file name, for example GFormSpeedRus.png.
    const char* Code;
    int Language;
};
// Each per-language picture is written once for each of these eight entries. Index 5 is the one
// for which OrnateTitle and ConcisePlaque receive true as their last argument.
constexpr PictureLanguage kLanguages[] = {{"Eng", 0}, {"Rus", 1}, {"Deu", 2}, {"Fra", 3},
                                          {"Spa", 4}, {"Chi", 5}, {"Ita", 6}, {"Cze", 7}};

// Every decorated window: name, decorated client size, title word, icon emblem.
struct WindowArt {
    const char* Name;
    int W, H;
    const char* Word;
    Emblem Icon;
};
// There are 19 windows. Each one produces a backdrop JPEG, eight title PNGs and one icon strip.
constexpr WindowArt kWindows[] = {
    {"Speed", 340, 280, "Speed", Emblem::Card},      {"Opt", 500, 400, "Options", Emblem::Gear},
    {"History", 770, 490, "History", Emblem::Clock}, {"Count", 420, 525, "INFO", Emblem::Chip},
    {"TopTen", 450, 620, "Top Ten", Emblem::Star},   {"EndG", 600, 440, "Result", Emblem::Medal},
    {"Pass", 400, 330, "Passport", Emblem::Globe},   {"About", 360, 260, "About", Emblem::Card},
    {"Wait", 360, 200, "Wait", Emblem::Clock},       {"Pw", 360, 220, "Password", Emblem::Chip},
    {"Chat", 640, 480, "Chat", Emblem::Globe},       {"Stat", 500, 400, "WORLD STATS", Emblem::Star},
    {"Tour", 640, 480, "Tournament", Emblem::Medal}, {"Acc1", 640, 480, "Account", Emblem::Chip},
    {"Thank", 400, 300, "Thank you!", Emblem::Star}, {"Adv", 500, 350, "News", Emblem::Card},
    {"Radio", 500, 400, "Radio", Emblem::Globe},     {"ServerW", 400, 300, "Server", Emblem::Gear},
    {"World", 820, 640, "World Top Ten", Emblem::Globe},
};

// Style-1 header plaques: picture name (the language code is appended when `perLanguage`).
struct Plaque {
    const char* Name;
    const char* Word;
    bool PerLanguage;
};
// CountInfo is the only plaque that is not per language. It is written once, from language 0, as
// CountInfo.png.
constexpr Plaque kPlaques[] = {{"Speed", "Speed", true},       {"Options", "Options", true},
                               {"History", "History", true},   {"CountInfo", "INFO", false},
                               {"EndGame", "Result", true},    {"TopTen", "Top Ten", true},
                               {"About", "About", true}};

// The animations GifA .. GifG (club roles: A/B online rating, C/F local, E tournament,
// G network; D spare).
constexpr Emblem kGifEmblems[7] = {Emblem::Globe, Emblem::Star, Emblem::Card, Emblem::Clock,
                                   Emblem::Medal, Emblem::Chip, Emblem::Gear};

// Converts Tr's std::string result to a QString.
QString Word(const char* english, int language) {
    return QString::fromStdString(Tr(english, language));
}

// On failure, Save prints the path and returns false. Callers combine the results with &=, so one
// failed file does not stop the rest but still makes the exit status 1. A quality of -1 leaves the
// choice to Qt.
bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (image.save(path, format, quality)) return true;
    std::fprintf(stderr, "make-graphics: cannot write %s\n", qPrintable(path));
    return false;
}

// One frame of a small animation: the emblem on a violet plate with a gold rim.
QImage GifFrame(Emblem emblem, double t) {
    // The frame is opaque, filled with the dark colour before the plate is drawn.
    QImage frame(60, 75, QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor(12, 2, 20));
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 75);
    plate.setColorAt(0, QColor(70, 18, 100));
    plate.setColorAt(1, QColor(22, 4, 34));
    p.setPen(QPen(QColor(214, 168, 60), 2));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(2, 2, 56, 71), 9, 9);
    p.drawImage(QPointF(3, 10), EmblemFrame(emblem, t, 54));
    // A glint that runs along the lower rim.
    const double x = 6 + 48 * t;
    QRadialGradient glint(QPointF(x, 68), 6);
    glint.setColorAt(0, QColor(255, 245, 200, 220));
    glint.setColorAt(1, QColor(255, 245, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(x, 68), 6, 6);
    p.end();
    return frame;
}

// The world viewer's badge: the globe emblem on a violet medallion with a gold
// "10" across its foot.
QImage WorldBadge(int size) {
    QImage badge(size, size, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre of the gradient is offset up and to the left of the badge centre.
    QRadialGradient plate(QPointF(size * 0.4, size * 0.35), size * 0.6);
    plate.setColorAt(0, QColor(110, 40, 150));
    plate.setColorAt(1, QColor(30, 6, 46));
    p.setPen(QPen(QColor(214, 168, 60), 2.5));
    p.setBrush(plate);
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    // For size 64, inner is 48, placed at x = 8 and y = 3.84.
    const int inner = size * 3 / 4;
    p.drawImage(QPointF((size - inner) / 2.0, size * 0.06), EmblemFrame(Emblem::Globe, 0.25, inner));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    // Integer arithmetic applies, so size 64 gives 192 / 10 = 19 pixels.
    font.setPixelSize(size * 3 / 10);
    p.setFont(font);
    QPainterPath text;
    // The path is built at the origin so that its bounding box gives the offsets. The translate
    // centres the text horizontally, subtracting box.left(), and puts the baseline at 0.9 of the
    // size.
    text.addText(0, 0, font, QStringLiteral("10"));
    const QRectF box = text.boundingRect();
    p.translate((size - box.width()) / 2 - box.left(), size * 0.9);
    p.setPen(QPen(QColor(60, 20, 0), 2));
    p.setBrush(QColor(255, 215, 60));
    p.drawPath(text);
    p.end();
    return badge;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-graphics DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // All three folders are created before any drawing starts. Any failure stops the program with
    // nothing written.
    for (const char* type : {"JPEG", "RCDATA", "GIF"})
        if (!root.mkpath(QString::fromLatin1(type))) {
            std::fprintf(stderr, "make-graphics: cannot create %s\n", argv[1]);
            return 1;
        }
    // The trailing slash lets file names be appended directly.
    const QString jpeg = root.filePath(QStringLiteral("JPEG/"));
    const QString png = root.filePath(QStringLiteral("RCDATA/"));
    const QString gif = root.filePath(QStringLiteral("GIF/"));
    bool ok = true;

    // The seed increases per window, so each backdrop gets its own seed, starting at 11.
    unsigned seed = 11;
    for (const WindowArt& w : kWindows) {
        const QString name = QString::fromLatin1(w.Name);
        ok &= Save(Backdrop(w.W, w.H, seed++), jpeg + "GForm" + name + ".jpg", "JPEG", 90);
        for (const PictureLanguage& l : kLanguages)
            ok &= Save(OrnateTitle(Word(w.Word, l.Language), w.W, 64, l.Language == 5),
                       png + "GForm" + name + l.Code + ".png", "PNG");
        // Two windows use icon names that differ from their window names. Every other window uses
        // its own name.
        const QString icon = name == QLatin1String("Count")    ? QStringLiteral("COunt")
                             : name == QLatin1String("TopTen") ? QStringLiteral("WT")
                                                               : name;
        ok &= Save(IconStrip(w.Icon), png + "GIcon48" + icon + ".png", "PNG");
    }
    ok &= Save(InfoMedallion(200, 100), png + "GFormCountL.png", "PNG");
    for (const Plaque& plaque : kPlaques) {
        const QString name = QString::fromLatin1(plaque.Name);
        if (!plaque.PerLanguage) {
            ok &= Save(ConcisePlaque(Word(plaque.Word, 0), 300, 48, false), png + name + ".png", "PNG");
            continue;
        }
        for (const PictureLanguage& l : kLanguages)
            ok &= Save(ConcisePlaque(Word(plaque.Word, l.Language), 300, 48, l.Language == 5),
                       png + name + l.Code + ".png", "PNG");
    }
    // Seven animations, GifA to GifG, of 12 frames each, all added with a delay value of 90. A
    // failed save sets ok to false and the loop goes on.
    for (int i = 0; i < 7; ++i) {
        GifWriter writer;
        for (int k = 0; k < 12; ++k) writer.AddFrame(GifFrame(kGifEmblems[i], k / 12.0), 90);
        QString error;
        const QString path = gif + "Gif" + QChar('A' + i) + ".gif";
        if (!writer.Save(path, &error)) {
            std::fprintf(stderr, "make-graphics: %s: %s\n", qPrintable(path), qPrintable(error));
            ok = false;
        }
    }
    ok &= Save(LiluBackground(760, 500), jpeg + "BGLilu.jpg", "JPEG", 90);
    ok &= Save(WorldBadge(64), png + "WorldTopTen1.png", "PNG");
    // The exit status is 1 if any file failed and 0 otherwise.
    return ok ? 0 : 1;
}
