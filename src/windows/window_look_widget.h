// The common look of the small modal windows (options, history, score information,
// top ten, award, about, speed): one of four looks chosen by the settings
// `DecoratedWindows` and `HeaderStyle`.
//
//   decorated   black window, the window's backdrop GForm<W> and title GForm<W><code>
//               from the interface graphics package, texts yellow, an animated icon
//   style 1     a 48-pixel header with the window's concise title picture (package)
//   style 2     a 64-pixel header: the built-in "GCap<width>" with the window's word
//               in upper case, shadowed yellow (needs nothing from the package)
//   style 3     a taller header: a built-in "GLenta..." ribbon under a package picture
//
// This folder does not read packages: the program installs a GraphicsSource (the
// table folder's package reader) with the settings once at start-up. When a look
// needs a package picture that is missing, the settings fall back to style 2
// undecorated for the rest of the run and the source's attention callback shows
// "Can`t find the file KavCGraph1.dll" once.
#pragma once

#include "window_look_source.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QPainter;

namespace pelko {

struct TSettings;

// A built-in PNG picture ":/pelko/RCDATA/<name>"; a null image when the program lacks it.
QImage BuiltinPicture(const QString& name);

// Draws the header ribbon across `rect` with `caption` in yellow (header style 2).
void PaintHeaderStyle2(QPainter& painter, const QRect& rect, const QString& caption);

// A built-in animated GIF ("GGenCount", "GClubF" ...); no frames when the program lacks it.
AnimationFrames BuiltinAnimation(const QString& name);

// A parchment-coloured scroll of w x h: "GSvitok" when the program has it, else drawn.
QImage ScrollPicture(int w, int h);

// Text drawn twice: in the shadow colour (half of each of the text's red, green and
// blue, halves rounded to even) one pixel right and down, then in the text colour.
QColor ShadowColour(const QColor& text);
void DrawShadowedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour);

// The settings and the package of the running program; windows opened without a
// look of their own use these. Without an installation every window shows style 2.
void InstallWindowLooks(TSettings* settings, GraphicsSource source);
TSettings* WindowLookSettings();
const GraphicsSource& WindowLookSource();

// "Can`t find the file KavCGraph1.dll" in the current language.
QString MissingGraphicsText();

// The three-letter language code of the window pictures ("Eng", "Rus" ...) in the
// current language, as the look requests name their pictures.
QString LookLanguageCode();

enum class LookKind { Decorated, Header1, Header2, Header3 };

// What one window asks of the looks.
struct LookRequest {
    QString Window;      // W of GForm<W>: "Opt", "History", "Count", "EndG", "About" ...
    QString Caption;     // the window's word, upper-cased on the style-2 header
    int CapWidth = 300;  // the built-in GCap<width>
    QString Header1;     // the style-1 picture, full name ("Options" + code, "CountInfo")
    QString Ribbon;      // the built-in ribbon of style 3 ("GLenta280x090")
    QString Header3;     // the package picture over the ribbon ("GFormOpt" + code, "GFormCountL")
    QString Icon;        // the icon strip of the decorated look; empty: no icon
    QString Font;        // face of the style-2 word ("serif" role)
};

class WindowLook {
public:
    // Picks the look from `settings` (style 2 when null) and loads its pictures from
    // `source`. A missing picture turns the settings to style 2 undecorated and tells
    // the source's attention callback once.
    static WindowLook Resolve(const LookRequest& request, TSettings* settings, const GraphicsSource& source,
                              int language);
    // The same with the installed settings and source, in the current language.
    static WindowLook Resolve(const LookRequest& request);

    LookKind Kind() const { return kind_; }
    bool Decorated() const { return kind_ == LookKind::Decorated; }
    // The header height of the undecorated looks: 48, 64, or the ribbon's height.
    int HeaderHeight() const;
    // The text colour of the look's labels: yellow when decorated, else `plain`.
    QColor TextColour(const QColor& plain) const;

    // Decorated: black, the backdrop (stretched to the client when its size differs)
    // and the title centred at the top. Other looks: fills with `plain`.
    void PaintBackground(QPainter& painter, const QRect& client, const QColor& plain) const;
    // The header of the undecorated looks, its left edge at `left`, its top at `top`.
    void PaintHeader(QPainter& painter, int left, int top) const;
    // Frame 1..10 of the icon strip at `at` (decorated only).
    void PaintIcon(QPainter& painter, const QPoint& at, int frame) const;
    // The width of the header of the undecorated looks (to centre it).
    int HeaderWidth() const;

    // An animation of the package (GifA .. GifG); no frames when missing.
    AnimationFrames Animation(const QString& name) const;

    const QImage& Backdrop() const { return backdrop_; }
    const QImage& Title() const { return title_; }
    const QImage& Icons() const { return icons_; }

private:
    LookRequest request_;
    LookKind kind_ = LookKind::Header2;
    QImage backdrop_, title_, icons_, header1_, ribbon_, header3_;
    std::function<AnimationFrames(const QString&)> gif_;
};

// Plays an animation in its own rectangle, looping; stands on `stillFrame` when not
// running (the "Gif-animation" option off).
class AnimationPlayer : public QWidget {
    Q_OBJECT
public:
    AnimationPlayer(AnimationFrames animation, const QRect& place, bool running, int stillFrame, QWidget* parent);
    int Frame() const { return frame_; }
    int FrameCount() const { return static_cast<int>(animation_.Frames.size()); }
    bool Running() const { return timer_.isActive(); }
    bool PlaysOnce() const { return once_; }
    // Plays to the last frame and stays there instead of starting over.
    void PlayOnce() { once_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Step();

    AnimationFrames animation_;
    QTimer timer_;
    int frame_ = 0;
    bool once_ = false;
};

// Steps the frame 1..10 of a decorated window's icon strip every `intervalMs` and
// repaints `area` of the window (Timer48).
class IconAnimation;
// The decorated look's window: a black background and the icon strip at its
// usual place (14, 8). Returns the animation.
IconAnimation* DecorateWindow(QWidget& window);

class IconAnimation : public QObject {
    Q_OBJECT
public:
    IconAnimation(QWidget* window, const QRect& area, int intervalMs = 90);
    int Frame() const { return frame_; }
    QTimer Timer48;

private:
    QWidget* window_;
    QRect area_;
    int frame_ = 1;
};

}  // namespace pelko
