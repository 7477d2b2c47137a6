// The shared window look: which look the settings give, which pictures each needs,
// the fall-back to header style 2 when one is missing, and the shadowed text colour.
#include "settings.h"
#include "window_look_widget.h"

#include <QPainter>
#include <QTest>

namespace pelko {

namespace {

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
    GraphicsSource Source() {
        GraphicsSource s;
        s.Png = [this](const QString& name) {
            Asked << name;
            return Pictures.contains(name) ? Filled(100, 40, Qt::darkYellow) : QImage();
        };
        s.Jpeg = [this](const QString& name) {
            Asked << name;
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
    void ShadowIsHalfTheColourRoundedToEven() {
        const struct {
            QColor Text, Shadow;
        } cases[] = {{QColor(255, 255, 0), QColor(128, 128, 0)},
                     {QColor(253, 1, 3), QColor(126, 0, 2)},
                     {QColor(128, 0, 0), QColor(64, 0, 0)}};
        for (const auto& c : cases) QCOMPARE(ShadowColour(c.Text), c.Shadow);
    }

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
            FakePackage package;
            package.Pictures = {"GFormOpt", "GFormOptEng", "GIcon48Opt", "OptionsEng"};
            TSettings s;
            s.DecoratedWindows = c.Decorated;
            s.HeaderStyle = static_cast<uint8_t>(c.Style);
            const WindowLook look = WindowLook::Resolve(Request(), &s, package.Source(), 0);
            QCOMPARE(look.Kind(), c.Kind);
            QCOMPARE(look.HeaderHeight(), c.Header);
            QCOMPARE(package.Asked, c.Asked);
            QVERIFY(package.Told.isEmpty());
            QCOMPARE(s.DecoratedWindows, c.Decorated);
            QCOMPARE(look.TextColour(Qt::black), c.Decorated ? QColor(255, 255, 0) : QColor(Qt::black));
        }
    }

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
            QCOMPARE(package.Told, QStringList{"Can`t find the file KavCGraph1.dll"});
        }
    }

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
        look.PaintBackground(p, client.rect(), Qt::gray);
        look.PaintIcon(p, {0, 0}, 3);
        p.end();
        QCOMPARE(client.pixelColor(5, 5), QColor(40, 0, 60));
    }

    void WithoutASourceTheSettingsStand() {
        // A caller without loaders has checked the package itself.
        TSettings s;
        s.HeaderStyle = 3;
        const WindowLook look = WindowLook::Resolve(Request(), &s, GraphicsSource{}, 0);
        QCOMPARE(look.Kind(), LookKind::Header3);
        QCOMPARE(s.HeaderStyle, 3);
        // Without settings every window shows style 2.
        QCOMPARE(WindowLook::Resolve(Request(), nullptr, GraphicsSource{}, 0).Kind(), LookKind::Header2);
    }

    void Style2HeaderDrawsTheYellowWord() {
        TSettings s;
        const WindowLook look = WindowLook::Resolve(Request(), &s, GraphicsSource{}, 0);
        QImage header(300, 64, QImage::Format_ARGB32);
        header.fill(Qt::white);
        QPainter p(&header);
        look.PaintHeader(p, 0, 0);
        p.end();
        bool yellow = false, shadow = false;
        for (int y = 10; y < 60; ++y)
            for (int x = 0; x < 300; ++x) {
                yellow |= header.pixelColor(x, y) == QColor(255, 255, 0);
                shadow |= header.pixelColor(x, y) == QColor(128, 128, 0);
            }
        QVERIFY(yellow && shadow);
    }
};

}  // namespace pelko

QTEST_MAIN(pelko::WindowLookTest)
#include "window_look_qtest.moc"
