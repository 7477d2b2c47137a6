/*
 * Renders the top-ten list of a club file once into a fixed 450 x 570 image, then shows it in a
 * modal 450 x 700 dialog whose lower strip holds the "Ok" button and two animations. TopTenLook
 * describes the window to WindowLook::Resolve, and the resolved look decides whether DrawTopTen
 * paints a decorated backdrop or a plain background with a header and scroll. The dialog resolves
 * the look once in its constructor and draws image_ from it. paintEvent only scales and blits
 * image_ over the look's backdrop or grey, so the list is never redrawn while the window lives.
 */
#include "top_ten_window.h"

#include "window_scale.h"

#include "firework_widget.h"

#include "dialog_button_widget.h"
#include "club_file.h"
#include "cp1251.h"
#include "lang.h"
#include "settings.h"
#include "window_look_widget.h"

#include <QPainter>

namespace pelko {
namespace {

// The picture's width and height; the dialog keeps this width but is kWindowH tall.
constexpr int kW = 450;
constexpr int kH = 570;
constexpr int kWindowH = 700;  // the two animations below the picture, down to y 695

// Sizes are set in pixels, not points, so the text matches the fixed pixel layout at any screen
// resolution.
QFont Font(const QString& face, int pixels, bool bold) {
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Club file bytes are CP1251. The view takes the array's own size, so a NUL byte does not cut the
// text short.
QString Text(const QByteArray& bytes) {
    return QString::fromStdString(Cp1251ToUtf8(std::string_view(bytes.constData(), size_t(bytes.size()))));
}

}  // namespace

// The picture names get the current language code appended to "TopTen" and "GFormTopTen". CapWidth
// 300 picks the "GCap300" plate when PaintHeader draws a style-2 header.
LookRequest TopTenLook(const QString& smallFont) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("TopTen");
    r.Caption = TrQ("Top Ten");
    r.CapWidth = 300;
    r.Header1 = QStringLiteral("TopTen") + code;
    r.Ribbon = QStringLiteral("GLenta300x100");
    r.Header3 = QStringLiteral("GFormTopTen") + code;
    r.Icon = QStringLiteral("GIcon48WT");
    r.Font = smallFont;
    return r;
}

QString TopTenClubAnimationName(bool networkMode, bool decorated) {
    if (decorated) return networkMode ? QStringLiteral("GifG") : QStringLiteral("GifF");
    return networkMode ? QStringLiteral("GClubG") : QStringLiteral("GClubF");
}

// With null settings Resolve returns right after storing the request, so no pictures are loaded
// and no settings are changed.
QImage DrawTopTen(const QString& clubPath, bool networkMode, const QImage& background, const QString& smallFont) {
    return DrawTopTen(clubPath, networkMode, background, smallFont,
                      WindowLook::Resolve(TopTenLook(smallFont), nullptr, {}, 0));
}

QImage DrawTopTen(const QString& clubPath, bool networkMode, const QImage& background, const QString& smallFont,
                  const WindowLook& look) {
    // Dark green shows wherever the background picture leaves gaps.
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 100, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool decorated = look.Decorated();
    // A tall ribbon pushes the list down.
    const int shift = decorated ? 0 : qMax(0, look.HeaderHeight() - 70);
    // When decorated, shift stays 0 and no header is drawn, because the decorated backdrop carries
    // the title. Otherwise, a ribbon 100 high gives a shift of 30 and a 64-high cap gives 0.
    if (decorated) {
        // The backdrop is asked for at 700 high but is clipped to the 570-high image; paintEvent
        // paints the full window below it.
        look.PaintBackground(p, QRect(0, 0, kW, kWindowH), Qt::black);
    } else {
        // Only the top-left part of the background that fits is used, and it is stretched to fill.
        // A 400 x 500 background is scaled up to 450 x 570.
        if (!background.isNull()) p.drawImage(QRect(0, 0, kW, kH), background, QRect(0, 0, qMin(kW, background.width()), qMin(kH, background.height())));
        p.drawImage(0, 40, ScrollPicture(kW, kH - 50));
        // Centred horizontally. Headers taller than 64, such as a ribbon, sit at the very top;
        // smaller ones sit 2 down.
        look.PaintHeader(p, (kW - look.HeaderWidth()) / 2, look.HeaderHeight() > 64 ? 0 : 2);
    }
    // Applied after the header so that only the titles and rows move down.
    p.translate(0, shift);

    p.setPen(look.TextColour(QColor(128, 0, 0)));
    p.setFont(Font(smallFont, 17, true));
    const QString title = networkMode ? QStringLiteral("WINDOWS. NET GAMES") : QStringLiteral("WINDOWS. LOCAL GAMES WITH PC");
    p.drawText(QRect(0, 85 - 14, kW, 28), Qt::AlignHCenter | Qt::AlignVCenter, title);
    p.setFont(Font(smallFont, 17, false));
    p.drawText(QRect(70, 120 - 14, 160, 28), Qt::AlignCenter, TrQ("Top Ten"));
    p.drawText(QRect(250, 120 - 14, 150, 28), Qt::AlignCenter, TrQ("Score"));

    ClubLines lines;
    // When the file cannot be read, the rows still show their numbers 1..10 but no names or
    // scores.
    const bool read = ReadClubLines(clubPath, lines);
    p.setFont(Font(smallFont, 17, true));
    for (int k = 1; k <= 10; ++k) {
        // Rows are 33 apart: rank 1 at y 150, rank 10 at y 447, before the shift.
        const int y = 150 + (k - 1) * 33;
        if (decorated) p.setPen(k <= 3 ? QColor(255, 255, 0) : QColor(232, 200, 255));
        else p.setPen(k <= 3 ? QColor(255, 0, 0) : QColor(0, 0, 128));
        const QRect row(0, y, kW, 30);
        p.drawText(QRect(70, y, 30, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1.").arg(k));
        if (!read) continue;
        const QByteArray& line = lines[size_t(k + 4)];
        p.drawText(QRect(95, y, 220, 30), Qt::AlignLeft | Qt::AlignVCenter, Text(line.left(20)).trimmed());
        p.drawText(QRect(280, y, 100, 30), Qt::AlignRight | Qt::AlignVCenter, Text(line.mid(20, 6)).trimmed());
        (void)row;
    }
    p.end();
    return image;
}

// The look is resolved before anything else because the picture, the button style and the club
// animation all depend on it.
TopTenWindow::TopTenWindow(const QString& clubPath, bool networkMode, const QImage& background,
                           const QString& smallFont, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormTopTen"));
    setWindowTitle(TrQ("Top Ten"));
    setModal(true);
    look_ = WindowLook::Resolve(TopTenLook(smallFont));
    image_ = DrawTopTen(clubPath, networkMode, background, smallFont, look_);
    setFixedSize(kW, kWindowH);
    const bool decorated = look_.Decorated();
    Button1 = NewDialogButton(TrQ("Ok"), decorated, smallFont, 18, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    // Right of the card animation, under the club one.
    Button1->setGeometry(310, kWindowH - 40, 120, 30);
    // The salute is connected first, so it starts before the window goes.
    connect(Button1, &QPushButton::clicked, this, [this] { SaluteButton(Button1); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    if (decorated) Icon = new IconAnimation(this, QRect(14, 8, 48, 48));
    const TSettings* settings = WindowLookSettings();
    // Animations play when no settings are installed or GifAnimation is on; otherwise each player
    // shows frame 0 still.
    const bool running = !settings || settings->GifAnimation;
    AnimationFrames cards = BuiltinAnimation(QStringLiteral("GTopTen"));
    // Each player is created only when its frames load, so GTopTen and Club can stay null.
    if (!cards.Frames.isEmpty()) GTopTen = new AnimationPlayer(std::move(cards), QRect(50, 575, 240, 120), running, 0, this);
    const QString club = TopTenClubAnimationName(networkMode, decorated);
    // The decorated look takes the club animation from the installed GIF source; the plain look
    // takes it from the built-in resources.
    AnimationFrames frames = decorated ? look_.Animation(club) : BuiltinAnimation(club);
    if (!frames.Frames.isEmpty()) Club = new AnimationPlayer(std::move(frames), QRect(340, 565, 60, 75), running, 0, this);
}

void TopTenWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(DialogScale(this), DialogScale(this));  // the design's pixels at the table scale
    const QRect rect = DesignRect(this);
    if (look_.Decorated()) {
        // The backdrop goes on below the picture, round the button.
        look_.PaintBackground(p, rect, Qt::black);
        p.drawImage(0, 0, image_);
        look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
        return;
    }
    // In the plain look, the strip below the 570-high picture shows this grey behind the button
    // and animations.
    p.fillRect(rect, QColor(192, 192, 192));
    p.drawImage(0, 0, image_);
}

}  // namespace pelko
