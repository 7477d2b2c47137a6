// The shared window look: which look the settings give, which pictures each needs,
// the fall-back to header style 2 when one is missing, and the shadowed text colour.
#include "lang.h"
#include "settings.h"
#include "window_look_widget.h"

#include <QPainter>
#include <QTest>

namespace pelko {

namespace {

// Tests how WindowLook::Resolve picks a look from TSettings and a GraphicsSource, which pictures
// each look loads, how it falls back to style 2 when a picture is missing, and where the painted
// look puts its colours and heading word. Request builds the shared options-window LookRequest.
// FakePackage serves a fixed set of names and records every name asked for and every line passed
// to Attention. WordBox locates the heading word by diffing two paintings. Resolve writes back
// into the settings it gets, so every case builds fresh TSettings, and the last test changes the
// global language and restores it.
LookRequest Request() {
    LookRequest r;
    r.Window = QStringLiteral("Opt");
    r.Caption = QStringLiteral("Options");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("OptionsEng");
    r.Ribbon = QStringLiteral("GLenta280x090");
    r.Header3 = QStringLiteral("GFormOptEng");
    r.Icon = QStringLiteral("GIcon48Opt");
    return r;
}

// Where `look` draws its heading word: the box of the pixels that differ from the
// same header drawn without a word.
QRect WordBox(const LookRequest& request, int style, QSize size) {
    // Only the header style is set, and Resolve gets an empty GraphicsSource, so it has no loader
    // with which to overrule the style.
    TSettings s;
    s.HeaderStyle = static_cast<uint8_t>(style);
    LookRequest bare = request;
    // Clearing only the caption means the two paintings can differ only where the word is drawn.
    bare.Caption.clear();
    QImage with(size, QImage::Format_ARGB32), without(size, QImage::Format_ARGB32);
    // Each pair has its own painter inside the loop body, so that painter ends before the pixels
    // are compared below.
    for (auto [image, r] : {std::pair{&with, request}, std::pair{&without, bare}}) {
        // Both images start identically black, so any pixel the header leaves alone compares
        // equal.
        image->fill(Qt::black);
        QPainter p(image);
        WindowLook::Resolve(r, &s, GraphicsSource{}, Language()).PaintHeader(p, 0, 0);
    }
    QRect box;
    // The box grows by one-pixel rectangles. If nothing differs it stays an empty QRect, which
    // callers reject with isEmpty.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QImage Filled(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// A source holding the named pictures; every lookup is counted.
struct FakePackage {
    QStringList Pictures;
    QStringList Asked;
    QStringList Told;
    // The loaders capture this, so the FakePackage must outlive every call made through the
    // returned source.
    GraphicsSource Source() {
        GraphicsSource s;
        // The name is recorded before the lookup, so misses are counted too. A null QImage is how
        // a missing picture is reported.
        s.Png = [this](const QString& name) {
            Asked << name;
            return Pictures.contains(name) ? Filled(100, 40, Qt::darkYellow) : QImage();
        };
        s.Jpeg = [this](const QString& name) {
            Asked << name;
            // The colour (40, 0, 60) is what DecoratedNeedsOnlyTheBackdrop looks for after
            // painting the backdrop.
            return Pictures.contains(name) ? Filled(50, 50, QColor(40, 0, 60)) : QImage();
        };
        s.Attention = [this](const QStringList& lines) { Told << lines; };
        return s;
    }
};

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT
private slots:
    // The expected values halve each channel and round ties to even: 255 gives 128, 253 gives 126,
    // 1 gives 0, 3 gives 2 and 128 gives 64.
    void ShadowIsHalfTheColourRoundedToEven() {
        const struct {
            QColor Text, Shadow;
        } cases[] = {{QColor(255, 255, 0), QColor(128, 128, 0)},
                     {QColor(253, 1, 3), QColor(126, 0, 2)},
                     {QColor(128, 0, 0), QColor(64, 0, 0)}};
        for (const auto& c : cases) QCOMPARE(ShadowColour(c.Text), c.Shadow);
    }

    // With every picture present, each look loads only its own pictures. Decorated loads backdrop,
    // title and icon; style 1 loads the concise title; style 2 loads nothing; style 3 loads the
    // title. The header heights are 64, 48, 64 and 90.
    void EachLookAsksForItsPictures() {
        const struct {
            bool Decorated;
            int Style;
            LookKind Kind;
            int Header;
            QStringList Asked;
        } cases[] = {
            {true, 1, LookKind::Decorated, 64, {"GFormOpt", "GFormOptEng", "GIcon48Opt"}},
            {false, 1, LookKind::Header1, 48, {"OptionsEng"}},
            {false, 2, LookKind::Header2, 64, {}},
            {false, 3, LookKind::Header3, 90, {"GFormOptEng"}},
        };
        for (const auto& c : cases) {
            // A fresh package per case keeps Asked and Told from carrying over between cases.
            FakePackage package;
            package.Pictures = {"GFormOpt", "GFormOptEng", "GIcon48Opt", "OptionsEng"};
            TSettings s;
            s.DecoratedWindows = c.Decorated;
            s.HeaderStyle = static_cast<uint8_t>(c.Style);
            const WindowLook look = WindowLook::Resolve(Request(), &s, package.Source(), 0);
            QCOMPARE(look.Kind(), c.Kind);
            QCOMPARE(look.HeaderHeight(), c.Header);
            // QStringList comparison is ordered, so the loading order is part of the check.
            QCOMPARE(package.Asked, c.Asked);
            QVERIFY(package.Told.isEmpty());
            // When nothing is missing, Resolve leaves DecoratedWindows as it was.
            QCOMPARE(s.DecoratedWindows, c.Decorated);
            // Only the decorated look replaces the given colour, here with yellow.
            QCOMPARE(look.TextColour(Qt::black), c.Decorated ? QColor(255, 255, 0) : QColor(Qt::black));
        }
    }

    // Each case lacks a picture its look requires. Resolve must then give Header2, switch
    // decoration off and store style 2 in the settings.
    void MissingPictureFallsBackToStyle2AndTellsOnce() {
        const struct {
            bool Decorated;
            int Style;
            QStringList Present;
        } cases[] = {
            {true, 3, {"GFormOptEng", "GIcon48Opt"}},  // no backdrop
            {false, 1, {"GFormOptEng"}},               // no concise title
            {false, 3, {"OptionsEng"}},                // nothing for the ribbon
        };
        for (const auto& c : cases) {
            FakePackage package;
            package.Pictures = c.Present;
            TSettings s;
            s.DecoratedWindows = c.Decorated;
            s.HeaderStyle = static_cast<uint8_t>(c.Style);
            const WindowLook look = WindowLook::Resolve(Request(), &s, package.Source(), 0);
            QCOMPARE(look.Kind(), LookKind::Header2);
            QVERIFY(!s.DecoratedWindows);
            QCOMPARE(s.HeaderStyle, 2);
            // The next window asks for nothing and says nothing.
            WindowLook::Resolve(Request(), &s, package.Source(), 0);
            // A whole-list comparison, so exactly one message is allowed across both calls.
            QCOMPARE(package.Told, QStringList{"Can`t find the file KavCGraph1.dll"});
        }
    }

    // Only the backdrop exists, yet the decorated look stays and nothing is reported, so the title
    // and icon pictures are optional.
    void DecoratedNeedsOnlyTheBackdrop() {
        FakePackage package;
        package.Pictures = {"GFormOpt"};
        TSettings s;
        s.DecoratedWindows = true;
        const WindowLook look = WindowLook::Resolve(Request(), &s, package.Source(), 0);
        QVERIFY(look.Decorated());
        QVERIFY(package.Told.isEmpty());
        // Painted: the backdrop stretched over the client, no title, no icon.
        QImage client(200, 100, QImage::Format_ARGB32);
        QPainter p(&client);
        // Pixel (5, 5) must show the backdrop colour, not the gray passed in, and the missing icon
        // must not paint over it.
        look.PaintBackground(p, client.rect(), Qt::gray);
        look.PaintIcon(p, {0, 0}, 3);
        p.end();
        QCOMPARE(client.pixelColor(5, 5), QColor(40, 0, 60));
    }

    void WithoutASourceTheSettingsStand() {
        // A caller without loaders has checked the package itself.
        TSettings s;
        s.HeaderStyle = 3;
        // With an empty source, style 3 is kept without any picture being checked.
        const WindowLook look = WindowLook::Resolve(Request(), &s, GraphicsSource{}, 0);
        QCOMPARE(look.Kind(), LookKind::Header3);
        QCOMPARE(s.HeaderStyle, 3);
        // Without settings every window shows style 2.
        QCOMPARE(WindowLook::Resolve(Request(), nullptr, GraphicsSource{}, 0).Kind(), LookKind::Header2);
    }

    // Default settings with no source are expected to give a style 2 header, whose word is yellow
    // with a (128, 128, 0) shadow, as ShadowColour gives for yellow.
    void Style2HeaderDrawsTheYellowWord() {
        TSettings s;
        const WindowLook look = WindowLook::Resolve(Request(), &s, GraphicsSource{}, 0);
        QImage header(300, 64, QImage::Format_ARGB32);
        header.fill(Qt::white);
        QPainter p(&header);
        look.PaintHeader(p, 0, 0);
        p.end();
        bool yellow = false, shadow = false;
        // Rows 10 to 59 stay inside the 64-pixel header.
        for (int y = 10; y < 60; ++y)
            for (int x = 0; x < 300; ++x) {
                yellow |= header.pixelColor(x, y) == QColor(255, 255, 0);
                shadow |= header.pixelColor(x, y) == QColor(128, 128, 0);
            }
        QVERIFY(yellow && shadow);
    }

    // For each of languages 0 to 9 and each translated window word, the word must fit its style 2
    // cap and its style 3 ribbon band.
    void HeadingsKeepToTheirRibbonInEveryLanguage() {
        const struct {
            const char* Word;
            int CapWidth;
            const char* Ribbon;
            QSize RibbonSize;
        } windows[] = {
            {"History of games", 430, "GLenta360x100", {360, 100}},
            {"Top Ten", 300, "GLenta300x100", {300, 100}},
            {"The completion of game", 430, "GLenta380x120", {380, 120}},
            {"About", 280, "GLenta280x090", {280, 90}},
            {"Options", 300, "GLenta280x090", {280, 90}},
        };
        const int was = Language();
        for (int language = 0; language < 10; ++language) {
            SetLanguage(language);
            for (const auto& w : windows) {
                LookRequest r = Request();
                r.Caption = TrQ(w.Word);
                r.CapWidth = w.CapWidth;
                r.Ribbon = QString::fromLatin1(w.Ribbon);
                // This label names the failing word and language in each failure message.
                const QString what = QStringLiteral("%1 in language %2").arg(r.Caption).arg(language);
                // Style 2: between the pips at the ends of the cap, inside its frame.
                const QRect cap = WordBox(r, 2, {w.CapWidth, 64});
                QVERIFY2(!cap.isEmpty(), qPrintable(what));
                // For example, with a 300-wide cap the word must lie within x 44 to 255 and rows 8
                // to 55.
                QVERIFY2(cap.left() >= 44 && cap.right() < w.CapWidth - 44, qPrintable(what));
                QVERIFY2(cap.top() >= 8 && cap.bottom() < 56, qPrintable(what));
                // Style 3 without a title picture: on the band, clear of the tails.
                const int tail = w.RibbonSize.height() * 3 / 10;
                const QRect band = WordBox(r, 3, w.RibbonSize);
                QVERIFY2(!band.isEmpty(), qPrintable(what));
                // For the 360x100 ribbon the word must lie within x 30 to 329.
                QVERIFY2(band.left() >= tail && band.right() < w.RibbonSize.width() - tail, qPrintable(what));
            }
        }
        SetLanguage(was);
    }
};

}  // namespace pelko

QTEST_MAIN(pelko::WindowLookTest)
#include "window_look_qtest.moc"
