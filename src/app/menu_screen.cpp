/*
 * Builds and paints the main menu widget. MenuScreen creates the panels, club rows, side buttons,
 * four MenuPicture widgets and an AccountBadge; Arrange then sizes and styles them for a
 * TableScale and reloads the captions. Each MenuPicture holds frames from a built-in GIF, or fan
 * frames drawn as a fallback. An optional Drawer renders the frame at the widget's real size and
 * pixel ratio, with the result cached per key. Tick forwards the menu timer's elapsed milliseconds
 * to the two fans and the badge, which advance their own frames. paintEvent lays the colour, the
 * background, the caption (or a text fallback) and the strip.
 */
#include "menu_screen.h"

#include "card_index_letters.h"
#include "menu_art.h"

#include "asset_package.h"
#include "image_codecs.h"
#include "lang.h"
#include "recolour.h"
#include "settings.h"
#include "table_fonts.h"
#include "table_paint.h"
#include "window_look_widget.h"

#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace pelko {
namespace {

// Every layout value goes through this one rounding so neighbouring edges round alike.
int R(double v) { return RoundEven(v); }

// Returns a null image when the resource is absent; callers test isNull to fall back.
QImage Builtin(const QString& name) {
    QImage image;
    const QString path = QStringLiteral(":/pelko/RCDATA/") + name;
    if (QFile::exists(path)) image.load(path);
    return image;
}

// A fan of cards turning, drawn when the program lacks its menu animation.
QImage DrawnFan(int frame, int frames, int firstSuit) {
    QImage image(160, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    static const char16_t suits[4] = {u'\u2665', u'\u2666', u'\u2663', u'\u2660'};
    // The fan rocks by up to 10 degrees over one cycle; with 16 frames, frame 4 gives sin(pi/2) =
    // 1, so +10 degrees, and frames 0 and 8 give 0.
    const double swing = 10.0 * qSin(2 * M_PI * frame / frames);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(80, 170);
        // Cards pivot about a point near the bottom centre at -36, -12, 12 and 36 degrees plus the
        // swing.
        p.rotate(-36 + i * 24 + swing);
        const QRectF card(-32, -140, 64, 92);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.drawRoundedRect(card, 6, 6);
        // firstSuit rotates which table entry leads; LoadMenuAnimation passes 0 for the first fan
        // and 2 for the second.
        const int suit = (firstSuit + i) % 4;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(34);
        p.setFont(f);
        // The first two table entries are drawn red, the other two black.
        p.setPen(suit < 2 ? QColor(200, 0, 0) : Qt::black);
        p.drawText(card, Qt::AlignCenter, QString(QChar(suits[suit])));
        p.restore();
    }
    return image;
}

// A decorative column: a gold frame holding the four suits one above the other,
// designed at 100 x 200 and drawn at the logical size for the screen's ratio.
QImage Decoration(bool left, QSize size = {100, 200}, qreal dpr = 1) {
    // The buffer is allocated in device pixels but tagged with dpr, so painting in logical
    // coordinates fills it and it draws at its logical size.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 100 x 200 design onto the requested size; for 60 x 120 both factors are 0.6.
    p.scale(size.width() / 100.0, size.height() / 200.0);
    QLinearGradient g(0, 0, 100, 0);
    g.setColorAt(0, QColor(120, 20, 20, 200));
    g.setColorAt(0.5, QColor(170, 40, 40, 220));
    g.setColorAt(1, QColor(120, 20, 20, 200));
    p.setBrush(g);
    p.setPen(QPen(QColor(230, 190, 80), 3));
    p.drawRoundedRect(QRectF(14, 4, 72, 192), 30, 30);
    static const char16_t suits[4] = {u'\u2665', u'\u2660', u'\u2666', u'\u2663'};
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(34);
    p.setFont(f);
    for (int i = 0; i < 4; ++i) {
        // The left column runs through the table top to bottom, the right column in reverse.
        const int suit = left ? i : 3 - i;
        p.setPen(QColor(255, 225, 120));
        p.drawText(QRect(14, 12 + i * 44, 72, 44), Qt::AlignCenter, QString(QChar(suits[suit])));
    }
    return image;
}

void LoadMenuAnimation(MenuPicture* picture, int number) {
    QList<QImage> frames;
    QList<int> delays;
    if (const auto bytes = BuiltinResource(ResourceType::Gif, QStringLiteral("GifMenu%1").arg(number))) {
        if (const auto gif = DecodeGif(*bytes)) {
            for (const GifFrame& f : gif->Frames) {
                frames << f.Image;
                // Frame delays are floored at 20 ms, so a GIF delay of 0 does not make the frame
                // flicker past.
                delays << qMax(20, f.DelayMs);
            }
        }
    }
    // Without a usable GIF, 16 drawn frames at 80 ms each take its place.
    if (frames.isEmpty()) {
        for (int f = 0; f < 16; ++f) {
            frames << DrawnFan(f, 16, (number - 1) * 2);
            delays << 80;
        }
    }
    picture->SetFrames(frames, delays);
}

}  // namespace

MenuPicture::MenuPicture(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // The picture ignores the pointer, so clicks reach the buttons that overlap it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuPicture::SetFrames(QList<QImage> frames, QList<int> delaysMs) {
    frames_ = std::move(frames);
    delays_ = std::move(delaysMs);
    frame_ = 0;
    update();
}

void MenuPicture::SetAnimated(bool on, int stillFrame) {
    // A single frame never animates, even when asked to.
    animated_ = on && frames_.size() > 1;
    // Turning on restarts at frame 0; turning off clamps stillFrame into range. For example, 4
    // stays 4 with 16 frames, becomes 0 with one frame, and is 0 with no frames.
    frame_ = on ? 0 : qBound(0, stillFrame, qMax(0, int(frames_.size()) - 1));
    sinceFrame_ = 0;
    update();
}

void MenuPicture::Advance(int elapsedMs) {
    if (!animated_ || !isVisible() || frames_.isEmpty()) return;
    sinceFrame_ += elapsedMs;
    // A frame without a delay entry waits 100 ms. At most one frame advances per call and leftover
    // time is dropped: with 80 ms delays and 20 ms ticks, the frame moves every fourth call.
    const int delay = delays_.value(frame_, 100);
    if (sinceFrame_ < delay) return;
    sinceFrame_ = 0;
    frame_ = (frame_ + 1) % int(frames_.size());
    update();
}

void MenuPicture::paintEvent(QPaintEvent*) {
    if (frames_.isEmpty()) return;
    QPainter p(this);
    if (draw_) {
        const qreal dpr = devicePixelRatioF();
        // Frame, size, pixel ratio and language all enter the key, since any of them changes the
        // drawn image.
        const QString key = QStringLiteral("%1|%2x%3|%4|%5").arg(frame_).arg(width()).arg(height()).arg(dpr).arg(Language());
        auto it = drawn_.constFind(key);
        if (it == drawn_.constEnd()) {
            // Past 64 entries the whole cache is emptied rather than trimmed.
            if (drawn_.size() > 64) drawn_.clear();  // another size or language: start again
            it = drawn_.insert(key, draw_(frame_, size(), dpr));
        }
        // A null image from the drawer falls through to the stored frame stretched over the
        // widget.
        if (!it->isNull()) {
            p.drawImage(QPointF(0, 0), *it);
            return;
        }
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), frames_[frame_]);
}

MenuScreen::MenuScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MenuScreen"));
    // paintEvent fills its whole dirty rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto button = [this](const QString& name) {
        auto* b = new TKavCardsButton(this);
        b->setObjectName(name);
        return b;
    };
    for (int i = 0; i < 4; ++i) {
        Panel[size_t(i)] = button(QStringLiteral("Panel%1").arg(i + 1));
        // Information panels: painted like buttons, never pressed.
        Panel[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Panel[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    }
    for (int i = 0; i < 5; ++i) ClubRow[size_t(i)] = button(QStringLiteral("Button%1").arg(i + 1));
    Button6 = button(QStringLiteral("Button6"));
    Button9 = button(QStringLiteral("Button9"));
    Button9->setToolTip(QStringLiteral("25"));
    BHistory = button(QStringLiteral("BHistory"));
    Button10 = button(QStringLiteral("Button10"));
    BMode = button(QStringLiteral("BMode"));
    Button11 = button(QStringLiteral("Button11"));
    RxGIFAn1 = new MenuPicture(QStringLiteral("RxGIFAn1"), this);
    RxGIFAn2 = new MenuPicture(QStringLiteral("RxGIFAn2"), this);
    ImageSvLeft = new MenuPicture(QStringLiteral("ImageSvLeft"), this);
    ImageSvRight = new MenuPicture(QStringLiteral("ImageSvRight"), this);
    ImageAcc = new AccountBadge(this);
    LoadMenuAnimation(RxGIFAn1, 1);
    LoadMenuAnimation(RxGIFAn2, 2);
    // These single frames keep frames_ non-empty, which paintEvent requires before it consults the
    // drawer.
    ImageSvLeft->SetFrames({Decoration(true)}, {0});
    ImageSvRight->SetFrames({Decoration(false)}, {0});
    ImageSvLeft->SetDrawer([](int, QSize size, qreal dpr) { return Decoration(true, size, dpr); });
    ImageSvRight->SetDrawer([](int, QSize size, qreal dpr) { return Decoration(false, size, dpr); });
    // The card fans show the corner letters of the player's language.
    for (int number : {1, 2})
        (number == 1 ? RxGIFAn1 : RxGIFAn2)->SetDrawer([number](int frame, QSize size, qreal dpr) {
            return art::MenuFan(frame, 16, (number - 1) * 2, size.width(), size.height(), dpr,
                                art::IndexLettersOf(Language()));
        });
    // The pictures lie under the buttons where they touch at the small sizes.
    for (MenuPicture* picture : {RxGIFAn1, RxGIFAn2, ImageSvLeft, ImageSvRight}) picture->lower();
}

void MenuScreen::SetBackground(const QImage& scaledBackground, QRgb colour) {
    background_ = scaledBackground;
    colour_ = colour;
    update();
}

void MenuScreen::SetCaptions(int language, int captionColour, bool networkMode) {
    // LangCodes yields bytes that are turned into the code appended to the resource names.
    const QString code = QString::fromLatin1(LangCodes(language).data(), qsizetype(LangCodes(language).size()));
    QImage cap = Builtin(QStringLiteral("Cap") + code);
    // A language without its own caption picture uses the English one.
    if (cap.isNull()) cap = Builtin(QStringLiteral("CapEng"));
    // Only caption colours 2 to 7 recolour the picture, as TColorSB(colour - 1), so 3 becomes
    // TColorSB(2); any other value keeps its built-in colours.
    if (!cap.isNull() && captionColour >= 2 && captionColour <= 7)
        cap = RecolourImage(cap.convertToFormat(QImage::Format_ARGB32), TColorSB(captionColour - 1), 0, false);
    caption_ = cap;
    QImage strip = Builtin((networkMode ? QStringLiteral("Net__") : QStringLiteral("Elite")) + code);
    if (strip.isNull()) strip = Builtin((networkMode ? QStringLiteral("Net__") : QStringLiteral("Elite")) + QStringLiteral("Eng"));
    strip_ = strip;
    update();
}

void MenuScreen::SetClubHeader(int mode) {
    // Mode 2 labels the last column as rating; every other mode labels it as score.
    Panel[3]->setText(TrQ(mode == 2 ? " The members of club    Games   Rating " : " The members of club    Games    Score "));
}

void MenuScreen::Arrange(const TableScale& scale, const TSettings& settings, int language) {
    scale_ = scale;
    resize(scale.Table);
    const double sx = scale.Sx, sy = scale.Sy;
    // Row height follows the card scale: Cs 1.0 gives 30 px rows.
    const int rh = R(scale.Cs * 30);
    auto s = [&](double v) { return scale.S(v); };
    for (int k = 0; k < 3; ++k) Panel[size_t(k)]->setGeometry(R(sx * 230), R(sy * 90) + k * rh, R(sx * 300), rh);
    // The header sits one row plus s(10) above the first club row, so it follows the row height.
    Panel[3]->setGeometry(R(sx * 180), R(sy * 265) - rh - s(10), R(sx * 400), rh);
    for (int k = 0; k < 5; ++k) ClubRow[size_t(k)]->setGeometry(R(sx * 180), R(sy * 265) + k * rh, R(sx * 400), rh);
    // "New Player" sits s(10) below the fifth club row.
    Button6->setGeometry(R(sx * 280), R(sy * 265) + 5 * rh + s(10), R(sx * 200), rh);
    Button9->setGeometry(R(sx * 40), R(sy * 225), R(sx * 100), rh);
    BHistory->setGeometry(R(sx * 40), R(sy * 255), R(sx * 100), rh);
    Button10->setGeometry(R(sx * 620), R(sy * 225), R(sx * 100), rh);
    BMode->setGeometry(R(sx * 620), R(sy * 255), R(sx * 100), rh);
    Button11->setGeometry(R(sx * 330), R(sy * 465), R(sx * 100), rh);
    // The menu pictures take the table scale like every other widget (the 160 x 200
    // and 100 x 200 pictures are the small window's design).
    RxGIFAn1->setGeometry(ScaledRect(BaseRect{7, 290, 167, 490}, scale));
    RxGIFAn2->setGeometry(ScaledRect(BaseRect{592, 290, 752, 490}, scale));
    // The pillars grow with the table scale too, but keep their bottom edge where
    // the small design puts it, so that the room under them stays free.
    const int svTop = R(sy * 30) + R((sy - 1) * 100);
    const int svHeight = std::min(R(scale.Cs * 200), svTop + 200 - R(sy * 30));
    const int svWidth = R(svHeight / 2.0);
    for (const auto& [picture, left] : {std::pair{ImageSvLeft, R(sx * 60) + R((sx - 1) * 50)},
                                        std::pair{ImageSvRight, R(sx * 600) + R((sx - 1) * 50)}})
        picture->setGeometry(left + 50 - svWidth / 2, svTop + 200 - svHeight, svWidth, svHeight);
    // A still picture is painted again too (the fans follow the language).
    for (MenuPicture* picture : {RxGIFAn1, RxGIFAn2, ImageSvLeft, ImageSvRight}) picture->update();
    // The account icon stands right of "Exit", centred on its row.
    ImageAcc->move(R(sx * 445), R(sy * 465) + rh / 2 - 24);
    // Scaled rectangles: on a tall full screen they keep their size at the card
    // scale and their centres move down with the table.
    captionRect_ = ScaledRect(BaseRect{180, 12, 580, 82}, scale);
    stripRect_ = ScaledRect(BaseRect{205, 183, 555, 223}, scale);

    // Styles: without the graphics-package design the list is navy with aqua text,
    // the side buttons red with white text; with it every button takes DCards.
    const bool design = settings.MenuDesign == 1;
    const QColor designText(200, 175, 50);
    auto style = [&](TKavCardsButton* b, TColorSB plain, const QColor& text) {
        b->SetColorSB(design ? TColorSB::DCards : plain);
        b->SetFontColor(design ? designText : text);
        b->SetColorMouse(Qt::yellow);
        // Information panels take no pointer; the buttons light up under it.
        b->SetLightFont(!b->testAttribute(Qt::WA_TransparentForMouseEvents));
    };
    for (int k = 0; k < 5; ++k) style(ClubRow[size_t(k)], TColorSB::DNavy, QColor(0, 255, 255));
    style(Button6, TColorSB::DNavy, QColor(0, 255, 255));
    for (auto* b : {Button9, Button10, Button11, BHistory, BMode}) style(b, TColorSB::DRed, Qt::white);
    for (int k = 0; k < 3; ++k) style(Panel[size_t(k)], TColorSB::DNavy, Qt::white);
    style(Panel[3], TColorSB::DBlue, Qt::white);
    // With the design on, the header panel gets its own text colour and light level over the
    // shared style.
    if (design) {
        Panel[3]->SetFontColor(QColor(128, 50, 50));
        Panel[3]->SetKLightSB(50);
    }

    const TableFonts fonts = TableFonts::FromSettingsOrder(settings.FontNames, settings.FontScales);
    const FontSpec list = MenuListFont(fonts, scale.Cs, scale.IsSmall());
    const FontSpec side = TableButtonFont(fonts, scale.Cs, scale.IsSmall());
    // The heights are character cell heights, not em sizes.
    QFont listFont = CellFont(list.Face, list.PixelHeight, list.Bold);
    // The fixed-pitch hint steers Qt's choice when the named face is missing.
    listFont.setStyleHint(QFont::TypeWriter);
    const QFont sideFont = CellFont(side.Face, side.PixelHeight, side.Bold);
    for (auto* b : ClubRow) b->setFont(listFont);
    for (auto* b : Panel) b->setFont(listFont);
    for (auto* b : {Button6, Button9, Button10, Button11, BHistory, BMode}) b->setFont(sideFont);

    Button6->setText(TrQ("New Player"));
    Button9->setText(TrQ("Top Ten"));
    BHistory->setText(TrQ("History"));
    Button10->setText(TrQ("Options"));
    BMode->setText(TrQIn("ClubListMode", "Mode"));
    Button11->setText(TrQ("Exit"));
    // A long word on one button would otherwise shrink that button's caption alone.
    ShareCaptionSize({Button6, Button9, BHistory, Button10, BMode, Button11});
    // The header and the captions are rebuilt on every Arrange, so changes to settings and
    // language appear with the next layout.
    SetClubHeader(settings.ClubListMode);
    SetCaptions(language, settings.CaptionColour, settings.NetGame);

    // With animation off, the first fan stands on frame 0 and the second on frame 4.
    RxGIFAn1->SetAnimated(settings.GifAnimation, 0);
    RxGIFAn2->SetAnimated(settings.GifAnimation, 4);
    update();
}

void MenuScreen::Tick(int elapsedMs) {
    RxGIFAn1->Advance(elapsedMs);
    RxGIFAn2->Advance(elapsedMs);
    ImageAcc->Advance(elapsedMs);
}

AccountBadge::AccountBadge(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImageAcc"));
    // The fixed 80 x 48 size holds the 48 px icon and the star at x 54.
    setFixedSize(80, 48);
    setCursor(Qt::PointingHandCursor);
    icon_ = BuiltinPicture(QStringLiteral("Account48"));
    // state_ starts at 0, so this call passes the equality check and loads the pictures.
    SetState(1);
}

void AccountBadge::SetState(int state) {
    // Setting the same state again keeps the star's current frame.
    if (state == state_) return;
    state_ = state;
    const char* const lamps[3] = {"LampR24", "LampY24", "LampG24"};
    const char* const stars[3] = {"StarR0", "StarY0", "StarG0"};
    // The stored state stays as given, but the pictures clamp it: 0 shows red and 5 shows green.
    const int k = qBound(1, state, 3) - 1;
    lamp_ = BuiltinPicture(QLatin1String(lamps[k]));
    const AnimationFrames star = BuiltinAnimation(QLatin1String(stars[k]));
    star_ = star.Frames;
    delays_ = star.DelaysMs;
    frame_ = 0;
    sinceFrame_ = 0;
    update();
}

void AccountBadge::Advance(int elapsedMs) {
    if (star_.size() < 2) return;
    sinceFrame_ += elapsedMs;
    const int delay = qMax(20, delays_.value(frame_, 100));
    if (sinceFrame_ < delay) return;
    sinceFrame_ = 0;
    frame_ = (frame_ + 1) % int(star_.size());
    // Only the star's rectangle is repainted on each step.
    update(QRect(54, 12, 24, 24));
}

void AccountBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!icon_.isNull()) p.drawImage(QRect(0, 0, 48, 48), icon_);
    if (!lamp_.isNull()) p.drawImage(QRect(26, 26, 22, 22), lamp_);
    if (!star_.isEmpty()) p.drawImage(QRect(54, 12, 24, 24), star_[frame_]);
}

void AccountBadge::mouseReleaseEvent(QMouseEvent* event) {
    // The signal fires on release inside the badge, so a press dragged outside does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

void MenuScreen::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    // The colour is painted first, so any area the background image does not cover shows it.
    p.fillRect(r, QColor(colour_));
    // Only the dirty part of the pre-scaled background is copied, at the same offset.
    if (!background_.isNull()) p.drawImage(r.topLeft(), background_, r);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (!caption_.isNull()) {
        p.drawImage(captionRect_, caption_);
    } else {
        // With no caption picture, the game name is drawn in two passes: a translucent dark shadow
        // offset by 3 px, then gold text at three quarters of the caption height.
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setPixelSize(captionRect_.height() * 3 / 4);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 0, 140));
        p.drawText(captionRect_.translated(3, 3), Qt::AlignCenter, QString::fromUtf8(GameName().data(), qsizetype(GameName().size())));
        p.setPen(QColor(255, 215, 60));
        p.drawText(captionRect_, Qt::AlignCenter, QString::fromUtf8(GameName().data(), qsizetype(GameName().size())));
    }
    if (!strip_.isNull()) p.drawImage(stripRect_, strip_);
}

}  // namespace pelko
