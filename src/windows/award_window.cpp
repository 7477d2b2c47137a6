/*
 * Builds the end-of-cycle award window. AwardTextsFor turns the place into a sound and four lines.
 * DrawAward lays those lines, a medal and any Kav prize onto one picture sized by the resolved
 * look. DrawAwardPlace adds a place picture for decorated looks. AwardWindow computes these once
 * in its constructor, adds the award and club animations, paints the pictures under the look's
 * background, header or icon, and plays the sound on the first show.
 */
#include "award_window.h"

#include "window_scale.h"

#include "firework_widget.h"

#include "dialog_button_widget.h"
#include "lang.h"
#include "settings.h"
#include "window_look_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>


namespace pelko {
namespace {

constexpr int kW = 450;
constexpr int kH = 570;          // the picture under the style-2 header
constexpr int kDecoratedW = 600;
constexpr int kDecoratedH = 390;  // the picture of the decorated look; the button goes below
constexpr int kPlainW = 560;      // the picture and the award animation at x 455
// The decorated look's second picture, right of the lines under the title band, and
// the place on it.
constexpr QPoint kImage2At(200, 64);
constexpr int kImage2W = 400;
constexpr int kImage2H = 326;
constexpr QPoint kPlaceAt(248, 27);

// Sizes are set in pixels, not points, so text sizes match the picture's pixel layout.
QFont Font(const QString& face, int pixels, bool bold = true) {
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The medal with the place number, drawn when the program has no medal picture.
void DrawMedal(QPainter& p, QPoint at, int place) {
    const QImage medal = BuiltinPicture(QStringLiteral("GMedal"));
    // The place is padded to two digits, so place 3 looks up "GPlace03".
    const QImage number = BuiltinPicture(QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')));
    // With a medal picture, the number picture is laid over it at the same corner. Without one, a
    // ribbon and disc are painted instead.
    if (!medal.isNull()) {
        p.drawImage(at, medal);
        if (!number.isNull()) p.drawImage(at, number);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ribbon(at.x() + 30, at.y(), 44, 60);
    QPainterPath band;
    band.moveTo(ribbon.topLeft());
    band.lineTo(ribbon.topRight());
    band.lineTo(ribbon.center().x() + 10, ribbon.bottom());
    band.lineTo(ribbon.center().x() - 10, ribbon.bottom());
    band.closeSubpath();
    p.fillPath(band, QColor(180, 20, 30));
    const QRectF disc(at.x() + 12, at.y() + 40, 80, 80);
    QRadialGradient g(disc.center() - QPointF(12, 12), 60);
    // Place 1, places 2 to 3, and all other places each get their own metal colour.
    const QColor metal = place == 1 ? QColor(255, 215, 60) : place <= 3 ? QColor(215, 215, 225) : QColor(205, 127, 50);
    g.setColorAt(0, metal.lighter(150));
    g.setColorAt(1, metal.darker(140));
    p.setBrush(g);
    p.setPen(QPen(metal.darker(180), 2));
    p.drawEllipse(disc);
    p.setFont(Font(QStringLiteral("Arial"), 34));
    p.setPen(QColor(90, 40, 0));
    p.drawText(disc, Qt::AlignCenter, QString::number(place));
    p.restore();
}

}  // namespace

AwardTexts AwardTextsFor(const AwardInfo& info) {
    AwardTexts t;
    const QString result = TrQ("Result: ") + QString::number(info.AwardScore);
    // Place 1 is the best result, places 2 to 10 are good, and every other place, including 0,
    // gets the regrets lines.
    if (info.AwardPlace == 1) {
        t.Sound = QStringLiteral("WFiBest");
        t.Line1 = TrQ("CONGRATULATIONS!!!");
        t.Line2 = TrQ("Your result - the best!");
        t.Line3 = result;
        switch (info.Play) {
        case AwardPlay::OnlineRating: t.Line4 = TrQ("You become the Vice-President of the order!"); break;
        case AwardPlay::LocalGuest: t.Line4 = TrQ("You become a Master of the Order!"); break;
        case AwardPlay::Network: t.Line4 = TrQ("You become a Bachelor of the Order!"); break;
        // Local play while logged in gets no title line.
        case AwardPlay::LocalLoggedIn: break;
        }
        t.Medal = true;
    } else if (info.AwardPlace >= 2 && info.AwardPlace <= 10) {
        t.Sound = QStringLiteral("WFiGood");
        t.Line1 = TrQ("CONGRATULATIONS!!!");
        t.Line2 = TrQ("Good result!");
        t.Line3 = result;
        t.Line4 = TrQ("You have hitted in top ten players!");
        t.Medal = true;
    } else {
        t.Sound = QStringLiteral("WFiBads");
        t.Line1 = TrQ("Our regrets...");
        t.Line2 = TrQ("Your result keeps to wish best");
        // Only a place above 10, as in the online list, is written out. Place 0 shows the score
        // alone.
        t.Line3 = info.AwardPlace > 10 ? result + QStringLiteral(" ; ") + TrQ("Place: ") + QString::number(info.AwardPlace)
                                       : result;
        t.Line4 = TrQ("You have not hitted in ten best players...");
    }
    return t;
}

LookRequest AwardLook(const QString& smallFont) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("EndG");
    r.Caption = TrQ("The completion of game");
    r.CapWidth = 550;  // spans the picture and the award animation beside it
    // The look's language code picks the header pictures of the current language.
    r.Header1 = QStringLiteral("EndGame") + code;
    r.Ribbon = QStringLiteral("GLenta380x120");
    r.Header3 = QStringLiteral("GFormEndG") + code;
    r.Icon = QStringLiteral("GIcon48EndG");
    r.Font = smallFont;
    return r;
}

QImage DrawAward(const AwardInfo& info, const QString& smallFont) {
    return DrawAward(info, smallFont, WindowLook::Resolve(AwardLook(smallFont), nullptr, {}, 0));
}

QImage DrawAward(const AwardInfo& info, const QString& smallFont, const WindowLook& look) {
    const AwardTexts t = AwardTextsFor(info);
    const bool decorated = look.Decorated();
    const int header = look.HeaderHeight();
    // The plain height grows with the header: a 64-pixel header gives 570, and a 100-pixel one
    // gives 606.
    QImage image(decorated ? kDecoratedW : kW, decorated ? kDecoratedH : kH + header - 64,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(decorated ? QColor(Qt::transparent) : QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The header is the window's: it spans the award animation too.
    if (!decorated) p.drawImage(0, header - 14, ScrollPicture(kW, image.height() - header + 14));

    const bool kavs = info.AwardKavs > 0;
    // Decorated lines sit under the 64-pixel title band, centred over the left 400 pixels.
    const int top = decorated ? 40 : header - 34;
    // When a Kav prize is shown, the lines move up and closer together to leave room for the prize
    // text below.
    const int plainYs[4] = {kavs ? 80 : 100, kavs ? 120 : 175, kavs ? 160 : 250, kavs ? 200 : 325};
    const int decoratedYs[4] = {kavs ? 40 : 50, kavs ? 105 : 125, kavs ? 170 : 200, kavs ? 235 : 275};
    const int* ys = decorated ? decoratedYs : plainYs;
    const int left = decorated ? 0 : 35, width = decorated ? 400 : 380;
    QColor main, resultColour(0, 128, 0);
    int size2 = 28, size4 = 22;
    if (info.AwardPlace == 1) {
        main = QColor(128, 0, 128);
        if (decorated) size4 = 20;
    } else if (t.Medal) {
        main = QColor(128, 0, 0);
        if (decorated) size4 = 20;
    } else {
        main = QColor(0, 0, 128);
        size2 = decorated ? 18 : 20;
        size4 = decorated ? 18 : 20;
    }
    // Decorated looks override the colours: yellow lines, with the result in green for a medal and
    // red otherwise.
    if (decorated) {
        main = QColor(255, 255, 0);
        resultColour = t.Medal ? QColor(0, 200, 0) : QColor(255, 0, 0);
    }
    auto line = [&](int y, const QColor& c, int size, const QString& text) {
        if (text.isEmpty()) return;
        QFont f = Font(smallFont, size);
        // Long lines shrink to stay within their room.
        while (size > 10 && QFontMetrics(f).horizontalAdvance(text) > width - 10) f.setPixelSize(--size);
        p.setFont(f);
        // Each line gets a 50-pixel box that starts 20 pixels above its row.
        const QRect box(left, y + top - 20, width, 50);
        if (decorated) DrawShadowedText(p, box, Qt::AlignCenter, text, c);
        else {
            p.setPen(c);
            p.drawText(box, Qt::AlignCenter, text);
        }
    };
    line(ys[0], main, 32, t.Line1);
    line(ys[1], main, size2, t.Line2);
    line(ys[2], resultColour, 28, t.Line3);
    line(ys[3], main, size4, t.Line4);
    // Only the plain look draws the medal here. The decorated look shows the place in its second
    // picture instead.
    if (t.Medal && !decorated) DrawMedal(p, QPoint(173, (kavs ? 240 : 370) + top - 10), info.AwardPlace);
    if (kavs) {
        // The prize text keeps fixed rows, moved up by 110 in the decorated look or by the header
        // offset in the plain one.
        const int shift = decorated ? -110 : top - 15;
        p.setFont(Font(smallFont, 20));
        p.setPen(QColor(255, 0, 0));
        p.drawText(QRect(left, 360 + shift, width, 30), Qt::AlignCenter,
                   TrQ("You get") + QLatin1Char(' ') + QString::number(info.AwardKavs) + QLatin1Char(' ') + TrQ("Kavs") +
                       QStringLiteral("!!!"));
        p.setFont(Font(smallFont, 44));
        p.setPen(Qt::yellow);
        p.drawText(QRect(161, 410 + shift - 10, 128, 60), Qt::AlignCenter, QString::number(info.AwardKavs));
    }
    p.end();
    return image;
}

QImage DrawAwardPlace(const AwardInfo& info) {
    QImage image(kImage2W, kImage2H, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Outside places 1 to 10 the picture stays fully transparent.
    if (info.AwardPlace < 1 || info.AwardPlace > 10) return image;
    const QImage number = BuiltinPicture(QStringLiteral("GPlace%1").arg(info.AwardPlace, 2, 10, QLatin1Char('0')));
    QPainter p(&image);
    if (!number.isNull()) p.drawImage(kPlaceAt, number);
    else DrawMedal(p, kPlaceAt, info.AwardPlace);
    return image;
}

QString AwardAnimationName(std::int32_t place) {
    return place == 1 ? QStringLiteral("GEndBest")
           : place >= 2 && place <= 10 ? QStringLiteral("GEndGood")
                                       : QStringLiteral("GEndBads");
}

QString AwardClubAnimationName(AwardPlay play, bool decorated) {
    const QString prefix = decorated ? QStringLiteral("Gif") : QStringLiteral("GClub");
    switch (play) {
        case AwardPlay::OnlineRating: return prefix + 'B';
        case AwardPlay::LocalGuest: return prefix + 'F';
        case AwardPlay::Network: return prefix + 'G';
        case AwardPlay::LocalLoggedIn: break;
    }
    // LocalLoggedIn gets an empty name, so the window makes no club animation.
    return QString();
}

AwardWindow::AwardWindow(const AwardInfo& info, const QString& smallFont,
                         std::function<void(const QString&)> playSound, QWidget* parent)
    : QDialog(parent), playSound_(std::move(playSound)) {
    setObjectName(QStringLiteral("FormEndGame"));
    setWindowTitle(TrQ("The completion of game"));
    setModal(true);
    texts_ = AwardTextsFor(info);
    look_ = WindowLook::Resolve(AwardLook(smallFont));
    image_ = DrawAward(info, smallFont, look_);
    const bool decorated = look_.Decorated();
    if (decorated) image2_ = DrawAwardPlace(info);
    // The plain window is 560 wide to hold the award animation at x 455. Both looks add 50 pixels
    // below the picture for the button.
    const int w = decorated ? image_.width() : kPlainW, h = image_.height() + 50;
    setFixedSize(w, h);
    Button1 = NewDialogButton(TrQ("Ok"), decorated, smallFont, 18, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(w / 2 - 60, h - 40, 120, 30);
    // The salute is connected first, so it starts before the window goes.
    connect(Button1, &QPushButton::clicked, this, [this] { SaluteButton(Button1); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    if (decorated) Icon = new IconAnimation(this, QRect(14, 8, 48, 48));

    const TSettings* settings = WindowLookSettings();
    // Animations run when there are no settings or when their GifAnimation option is on.
    const bool running = !settings || settings->GifAnimation;
    const LookKind kind = look_.Kind();
    // RxGIFAn1: played once after a place, looping without one.
    AnimationFrames award = BuiltinAnimation(AwardAnimationName(info.AwardPlace));
    if (!award.Frames.isEmpty()) {
        // The animation's height on the window depends on the look's header kind.
        const int y = decorated ? 150 : kind == LookKind::Header1 ? 220 : kind == LookKind::Header3 ? 280 : 240;
        const int still = info.AwardPlace == 1 ? 25 : texts_.Medal ? 24 : 3;
        RxGIFAn1 = new AnimationPlayer(std::move(award), QRect(455, y, 100, 200), running, still, this);
        if (texts_.Medal) RxGIFAn1->PlayOnce();
    }
    // RxGIFAn2: the club animation of the kind of play.
    const QString club = AwardClubAnimationName(info.Play, decorated);
    // Decorated looks take the club frames from the look, and plain ones from the built-in
    // pictures.
    AnimationFrames frames = club.isEmpty() ? AnimationFrames() : decorated ? look_.Animation(club) : BuiltinAnimation(club);
    if (!frames.Frames.isEmpty()) {
        const QRect place = decorated ? QRect(527, 42, 60, 75)
                                      : QRect(335, kind == LookKind::Header1 ? 480 : kind == LookKind::Header3 ? 550 : 495,
                                              60, 75);
        RxGIFAn2 = new AnimationPlayer(std::move(frames), place, running, 0, this);
    }
}

void AwardWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // played_ keeps the sound from playing again if the window is shown a second time.
    if (!played_ && playSound_) {
        played_ = true;
        playSound_(texts_.Sound);
    }
}

void AwardWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // After the scale, all drawing uses design pixels, the same units as the pictures and
    // DesignRect.
    p.scale(DialogScale(this), DialogScale(this));  // the design's pixels at the table scale
    const QRect rect = DesignRect(this);
    const int width = rect.width();
    look_.PaintBackground(p, rect, QColor(192, 192, 192));
    p.drawImage(0, 0, image_);
    if (look_.Decorated()) {
        p.drawImage(kImage2At, image2_);
        look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
    } else {
        // The header is centred over the design width and sits 2 pixels down unless it is taller
        // than 64.
        look_.PaintHeader(p, (width - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 2);
    }
}

}  // namespace pelko
