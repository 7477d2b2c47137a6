/*
 * Resolves and paints the window looks shared by the dialogs. InstallWindowLooks stores one
 * process-wide settings pointer and GraphicsSource, which WindowLook::Resolve(request) reads.
 * Resolve chooses the decorated look, header style 1 or header style 3 from the settings and loads
 * pictures through the source's loaders. When a needed picture fails, it switches the settings
 * themselves to style 2 so later resolves stop trying, and reports through Attention. Helpers
 * paint backdrops, headers (picture, ribbon, or cap plate with fitted caption) and icon frames;
 * missing built-in pictures are drawn in code. AnimationPlayer and IconAnimation step frames on
 * timers.
 */
#include "window_look_widget.h"

#include "lang.h"
#include "settings.h"
#include "resource_loading.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace pelko {

namespace {

// The pointer stays null until InstallWindowLooks runs; with null settings, Resolve returns a look
// without pictures.
TSettings* installedSettings = nullptr;
// A function-local static, so the source is built on first use.
GraphicsSource& InstalledSource() {
    static GraphicsSource source;
    return source;
}

// Even values halve exactly (10 gives 5). Odd values give whichever of the two neighbouring halves
// is even: 11 gives 6, 13 gives 6, 255 gives 128.
int HalfToEven(int v) {
    const int half = v / 2;
    return (v % 2 == 0 || half % 2 == 0) ? half : half + 1;
}

// Returns a null image when there is no loader or no name.
QImage Load(const std::function<QImage(const QString&)>& loader, const QString& name) {
    return loader && !name.isEmpty() ? loader(name) : QImage();
}

// The ribbon's height from its name: "GLenta280x090" is 90 high.
int RibbonHeight(const QString& ribbon) {
    const int x = ribbon.lastIndexOf(QLatin1Char('x'));
    bool ok = false;
    const int h = x < 0 ? 0 : ribbon.mid(x + 1).toInt(&ok);
    return ok && h > 0 ? h : 90;
}
// Reads from position 6, just past "GLenta", up to the last 'x': "GLenta300x100" gives 300.
// Otherwise it falls back to 280.
int RibbonWidth(const QString& ribbon) {
    const int x = ribbon.lastIndexOf(QLatin1Char('x'));
    bool ok = false;
    const int w = x < 6 ? 0 : ribbon.mid(6, x - 6).toInt(&ok);
    return ok && w > 0 ? w : 280;
}

// A red ribbon with folded ends, for a program that lacks its GLenta picture.
QImage DrawnRibbon(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double band = h * 0.5, top = (h - band) / 2;
    for (int side : {0, 1}) {
        QPainterPath tail;
        const double x0 = side ? w - 34.0 : 34.0, x1 = side ? w - 1.0 : 1.0;
        tail.moveTo(x0, top + 8);
        tail.lineTo(x1, top + 8);
        tail.lineTo(x1 + (side ? -10 : 10), top + 8 + band / 2);
        tail.lineTo(x1, top + 8 + band);
        tail.lineTo(x0, top + 8 + band);
        tail.closeSubpath();
        p.fillPath(tail, QColor(120, 12, 18));
    }
    QLinearGradient g(0, top, 0, top + band);
    g.setColorAt(0, QColor(220, 40, 40));
    g.setColorAt(0.5, QColor(180, 20, 24));
    g.setColorAt(1, QColor(130, 10, 14));
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(g);
    p.drawRect(QRectF(24, top, w - 48, band));
    p.end();
    return image;
}

// The style-2 caption plate of `width` x 64, for a program that lacks its GCap picture.
QImage DrawnCap(int width) {
    QImage image(width, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(120, 20, 20));
    g.setColorAt(0.5, QColor(190, 40, 30));
    g.setColorAt(1, QColor(90, 10, 10));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 4, width - 2, 56), 18, 18);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(230, 190, 80), 2));
    p.drawPath(path);
    p.end();
    return image;
}

constexpr int kCapPipClearance = 46;

// The largest size up to `maxPixels` at which the ink of `text` in `f` fits `room`:
// a heading keeps to its ribbon in every language (CJK letters stand taller).
QFont FittedHeadingFont(QFont f, const QString& text, int maxPixels, QSize room) {
    int size = maxPixels;
    f.setPixelSize(size);
    const auto fits = [&] {
        const QFontMetrics m(f);
        return m.horizontalAdvance(text) <= room.width() && m.tightBoundingRect(text).height() <= room.height();
    };
    while (size > 8 && !fits()) f.setPixelSize(--size);
    return f;
}

}  // namespace

// The table folder has the program's own lookup of built-in pictures (cached, names
// matched without regard to case); this one serves programs without it (the store's
// tests) and yields to it at link time.
__attribute__((weak)) QImage BuiltinPicture(const QString& name) {
    // Reads from the Qt resource folder; returns a null image when the file is absent.
    QImage image;
    const QString path = QStringLiteral(":/pelko/RCDATA/") + name;
    if (QFile::exists(path)) image.load(path);
    return image;
}

// Each channel is halved, so yellow (255, 255, 0) casts a (128, 128, 0) shadow.
QColor ShadowColour(const QColor& text) {
    return QColor(HalfToEven(text.red()), HalfToEven(text.green()), HalfToEven(text.blue()));
}

// The shadow is drawn 1 pixel down and right first, so the text lies over it.
void DrawShadowedText(QPainter& p, const QRect& rect, int flags, const QString& text, const QColor& colour) {
    p.save();
    p.setPen(ShadowColour(colour));
    p.drawText(rect.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(rect, flags, text);
    p.restore();
}

// GCap300 is stretched to any rect. The caption's size is capped at 11/20 of the height (at least
// 12). The room is the width less one height and three quarters of the height: a 44-high rect
// gives a 24-pixel cap and 33 pixels of height.
void PaintHeaderStyle2(QPainter& p, const QRect& rect, const QString& caption) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QImage picture = BuiltinPicture(QStringLiteral("GCap300"));
    if (!picture.isNull()) {
        p.drawImage(rect, picture);
    } else {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, QColor(120, 20, 20));
        g.setColorAt(0.5, QColor(190, 40, 30));
        g.setColorAt(1, QColor(90, 10, 10));
        QPainterPath path;
        path.addRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), rect.height() / 3.0, rect.height() / 3.0);
        p.fillPath(path, g);
        p.setPen(QPen(QColor(230, 190, 80), 2));
        p.drawPath(path);
    }
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    p.setFont(FittedHeadingFont(f, caption, qMax(12, rect.height() * 11 / 20),
                                QSize(rect.width() - rect.height(), rect.height() * 3 / 4)));
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(rect.translated(2, 2), Qt::AlignCenter, caption);
    p.setPen(Qt::yellow);
    p.drawText(rect, Qt::AlignCenter, caption);
    p.restore();
}

// The built-in scroll is stretched to the size asked for. Otherwise a parchment is drawn with
// rollers at y 4 and at h - 28.
QImage ScrollPicture(int w, int h) {
    const QImage picture = BuiltinPicture(QStringLiteral("GSvitok"));
    if (!picture.isNull()) return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(214, 190, 140));
    g.setColorAt(0.5, QColor(250, 236, 200));
    g.setColorAt(1, QColor(214, 190, 140));
    p.setBrush(g);
    p.setPen(QPen(QColor(140, 100, 50), 2));
    p.drawRoundedRect(QRectF(6, 14, w - 12, h - 28), 8, 8);
    for (int y : {4, h - 28}) {
        QLinearGradient r(0, y, 0, y + 24);
        r.setColorAt(0, QColor(160, 120, 60));
        r.setColorAt(0.5, QColor(240, 215, 160));
        r.setColorAt(1, QColor(130, 90, 40));
        p.setBrush(r);
        p.drawRoundedRect(QRectF(0, y, w, 24), 12, 12);
    }
    p.end();
    return image;
}

// Only the pointer is kept; the settings object must outlive every later Resolve.
void InstallWindowLooks(TSettings* settings, GraphicsSource source) {
    installedSettings = settings;
    InstalledSource() = std::move(source);
}

TSettings* WindowLookSettings() { return installedSettings; }
const GraphicsSource& WindowLookSource() { return InstalledSource(); }

QString MissingGraphicsText() { return TrQ("Can`t find the file") + QStringLiteral(" KavCGraph1.dll"); }

QString LookLanguageCode() {
    const std::string_view code = LangCodes(Language());
    return QString::fromUtf8(code.data(), int(code.size()));
}

// The black palette shows behind the look. The returned IconAnimation is a child of the window,
// which owns it.
IconAnimation* DecorateWindow(QWidget& window) {
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    return new IconAnimation(&window, QRect(14, 8, 48, 48));
}

WindowLook WindowLook::Resolve(const LookRequest& request) {
    return Resolve(request, installedSettings, InstalledSource(), Language());
}

// gif_ is copied on every path, so Animation works even for plain looks. Style 1 and style 3 are
// chosen only when the request names their picture; any other case keeps the default look.
WindowLook WindowLook::Resolve(const LookRequest& request, TSettings* settings, const GraphicsSource& source,
                               int language) {
    WindowLook look;
    look.request_ = request;
    look.gif_ = source.Gif;
    if (!settings) return look;
    // A picture counts as missing only when the source has a loader for it: a caller
    // without loaders has checked the package itself and gets the drawn stand-ins.
    bool missing = false;
    auto need = [&missing](const std::function<QImage(const QString&)>& loader, const QImage& image) {
        if (loader && image.isNull()) missing = true;
    };
    if (settings->DecoratedWindows) {
        look.kind_ = LookKind::Decorated;
        look.backdrop_ = Load(source.Jpeg, QStringLiteral("GForm") + request.Window);
        look.title_ = Load(source.Png, QStringLiteral("GForm") + request.Window +
                                           QString::fromUtf8(LangCodes(language).data(), int(LangCodes(language).size())));
        if (!request.Icon.isEmpty()) look.icons_ = Load(source.Png, request.Icon);
        // The backdrop makes the look; a window without its title or icon still reads.
        need(source.Jpeg, look.backdrop_);
    } else if (settings->HeaderStyle == 1 && !request.Header1.isEmpty()) {
        look.kind_ = LookKind::Header1;
        look.header1_ = Load(source.Png, request.Header1);
        need(source.Png, look.header1_);
    } else if (settings->HeaderStyle == 3 && !request.Header3.isEmpty()) {
        look.kind_ = LookKind::Header3;
        look.header3_ = Load(source.Png, request.Header3);
        // The ribbon never counts as missing: when its built-in picture is absent, one is drawn at
        // the size its name gives.
        look.ribbon_ = BuiltinPicture(request.Ribbon);
        if (look.ribbon_.isNull()) look.ribbon_ = DrawnRibbon(RibbonWidth(request.Ribbon), RibbonHeight(request.Ribbon));
        need(source.Png, look.header3_);
    }
    // The look is rebuilt bare but keeps its request and GIF source, so the caller can still paint
    // style 2 and play animations.
    if (missing) {
        settings->DecoratedWindows = false;
        settings->HeaderStyle = 2;
        look = WindowLook();
        look.request_ = request;
        look.gif_ = source.Gif;
        if (source.Attention) source.Attention({MissingGraphicsText()});
    }
    return look;
}

// The ribbon's height comes from its name, not its picture: "GLenta300x100" gives 100, which
// DrawTopTen turns into a shift of 30.
int WindowLook::HeaderHeight() const {
    switch (kind_) {
        case LookKind::Header1: return 48;
        case LookKind::Header3: return RibbonHeight(request_.Ribbon);
        default: return 64;
    }
}

int WindowLook::HeaderWidth() const {
    switch (kind_) {
        case LookKind::Header1: return header1_.isNull() ? request_.CapWidth : header1_.width();
        case LookKind::Header3: return ribbon_.width();
        default: return request_.CapWidth;
    }
}

QColor WindowLook::TextColour(const QColor& plain) const { return Decorated() ? QColor(255, 255, 0) : plain; }

// A backdrop of the client's exact size is drawn unscaled; any other size is stretched. The title
// is centred horizontally at the top.
void WindowLook::PaintBackground(QPainter& p, const QRect& client, const QColor& plain) const {
    if (!Decorated()) {
        p.fillRect(client, plain);
        return;
    }
    p.fillRect(client, Qt::black);
    if (!backdrop_.isNull()) {
        if (backdrop_.size() == client.size()) p.drawImage(client.topLeft(), backdrop_);
        else p.drawImage(client, backdrop_);
    }
    if (!title_.isNull()) p.drawImage(client.left() + (client.width() - title_.width()) / 2, client.top(), title_);
}

// A style-1 look without its picture falls through to the cap plate. A style-3 look without its
// title picture falls through to the drawn word over the ribbon.
void WindowLook::PaintHeader(QPainter& p, int left, int top) const {
    switch (kind_) {
        case LookKind::Decorated: return;
        case LookKind::Header1:
            if (header1_.isNull()) break;
            p.drawImage(left, top, header1_);
            return;
        case LookKind::Header3: {
            p.drawImage(left, top, ribbon_);
            if (header3_.isNull()) break;
            // A title wider than the ribbon is narrowed to it (the word keeps its shape).
            QSize size = header3_.size();
            // A 400 x 60 title over a 300-wide ribbon is scaled to 300 x 45.
            if (size.width() > ribbon_.width()) size = size.scaled(ribbon_.width(), size.height(), Qt::KeepAspectRatio);
            const QRect place(left + (ribbon_.width() - size.width()) / 2, top + (ribbon_.height() - size.height()) / 2,
                              size.width(), size.height());
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(place, header3_);
            p.restore();
            return;
        }
        case LookKind::Header2: break;
    }
    if (kind_ == LookKind::Header3) {
        // No picture over the ribbon: the word alone, shadowed yellow.
        QFont f(request_.Font.isEmpty() ? QStringLiteral("Comic Sans MS") : request_.Font);
        f.setBold(true);
        // The band of the ribbon lies between its tails (0.3 of the height in from
        // each end) and centres 0.43 of the height down.
        const int h = ribbon_.height(), w = ribbon_.width();
        // For a ribbon 100 high and 300 wide, the tail inset is 38. The room is then 224 x 40, the
        // size is capped at 33, and the text box runs from y 18 to 68.
        const int tail = h * 3 / 10 + 8;
        const QString word = request_.Caption.toUpper();
        p.save();
        p.setFont(FittedHeadingFont(f, word, qMax(12, h / 3), QSize(w - 2 * tail, h * 2 / 5)));
        DrawShadowedText(p, QRect(left + tail, top + h * 43 / 100 - h / 4, w - 2 * tail, h / 2), Qt::AlignCenter, word,
                         QColor(255, 255, 0));
        p.restore();
        return;
    }
    // Reached for style 2 and for a style-1 look without its picture. The plate is the built-in
    // "GCap<CapWidth>" or a drawn one of that width.
    const int width = request_.CapWidth;
    QImage cap = BuiltinPicture(QStringLiteral("GCap%1").arg(width));
    if (cap.isNull()) cap = DrawnCap(width);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(left, top, cap);
    QFont f(request_.Font.isEmpty() ? QStringLiteral("Comic Sans MS") : request_.Font);
    f.setBold(true);
    const QString word = request_.Caption.toUpper();
    // The word stays between the two pips at the ends of the cap (centred 26 in) and
    // inside its frame (rows 13..51).
    p.setFont(FittedHeadingFont(f, word, 40, QSize(width - 2 * kCapPipClearance, 34)));
    DrawShadowedText(p, QRect(left, top + 8, width, 48), Qt::AlignCenter, word, QColor(255, 255, 0));
    p.restore();
}

void WindowLook::PaintIcon(QPainter& p, const QPoint& at, int frame) const {
    // The icon picture holds 48 x 48 frames side by side. The frame is clamped to 1..10, so frame
    // 3 is read from x 96.
    if (!Decorated() || icons_.isNull()) return;
    const int k = qBound(1, frame, 10);
    p.drawImage(at, icons_, QRect(48 * (k - 1), 0, 48, 48));
}

// Returns no frames when the GIF cannot be loaded. Delays stay index-aligned with the frames.
AnimationFrames BuiltinAnimation(const QString& name) {
    AnimationFrames frames;
    GifAnimation animation;
    if (!LoadGifFrom(name, QString(), &animation)) return frames;
    for (const GifFrame& frame : animation.Frames) {
        frames.Frames << frame.Image;
        frames.DelaysMs << frame.DelayMs;
    }
    return frames;
}

// Uses the installed GIF loader; returns no frames when none is installed.
AnimationFrames WindowLook::Animation(const QString& name) const {
    return gif_ ? gif_(name) : AnimationFrames();
}

// Mouse events pass through to the widgets underneath. The single-shot timer is re-armed on each
// step, so each frame keeps its own delay: at least 20 ms, or 100 ms when none is given.
AnimationPlayer::AnimationPlayer(AnimationFrames animation, const QRect& place, bool running, int stillFrame,
                                 QWidget* parent)
    : QWidget(parent), animation_(std::move(animation)) {
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AnimationPlayer::Step);
    if (animation_.Frames.isEmpty()) return;
    // A still player shows stillFrame clamped to the frame range; a running one with more than one
    // frame always starts at frame 0.
    frame_ = qBound(0, stillFrame, FrameCount() - 1);
    if (running && FrameCount() > 1) {
        frame_ = 0;
        timer_.start(qMax(20, animation_.DelaysMs.value(0, 100)));
    }
}

void AnimationPlayer::Step() {
    frame_ = (frame_ + 1) % FrameCount();
    update();
    // With once_ set, the player stops on its last frame instead of wrapping.
    if (once_ && frame_ == FrameCount() - 1) return;
    timer_.start(qMax(20, animation_.DelaysMs.value(frame_, 100)));
}

void AnimationPlayer::paintEvent(QPaintEvent*) {
    if (animation_.Frames.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each frame is stretched to the player's rectangle.
    p.drawImage(rect(), animation_.Frames[frame_]);
}

// Frames run 1..10 and wrap. Each tick repaints only the icon's area of the window.
IconAnimation::IconAnimation(QWidget* window, const QRect& area, int intervalMs)
    : QObject(window), window_(window), area_(area) {
    Timer48.setInterval(intervalMs);
    connect(&Timer48, &QTimer::timeout, this, [this] {
        frame_ = frame_ >= 10 ? 1 : frame_ + 1;
        if (window_) window_->update(area_);
    });
    Timer48.start();
}

}  // namespace pelko
