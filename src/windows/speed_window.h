// TFormSpeed: the card flight speed window (track bar 1..6). The speed changes
// nothing on this game's table; the window shows it by the pace of its icon.
#pragma once

#include "window_look_widget.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <array>

class QLabel;
class QSlider;

namespace pelko {

class TKavCardsButton;
struct TSettings;

// The icon's tick for a speed: 1 -> 110 ms ... 6 -> 25 ms; anything else 25 ms.
int SpeedTimerInterval(int speed);

// The pictures of the decorated look; without a backdrop the window uses its plain look.
struct SpeedWindowPictures {
    QImage Backdrop;   // GFormSpeed, 340 x 280
    QImage Title;      // GFormSpeed + language suffix
    QImage IconStrip;  // GIcon48Speed: ten 48 x 48 frames side by side
};

class SpeedWindow : public QDialog {
    Q_OBJECT
public:
    // The pictures come from the installed graphics source (window_look_widget.h).
    explicit SpeedWindow(TSettings& settings, QWidget* parent = nullptr);
    // The decorated pictures given by the caller (no header pictures for styles 1 and 3).
    SpeedWindow(TSettings& settings, const SpeedWindowPictures& pictures, QWidget* parent = nullptr);
    SpeedWindow(TSettings& settings, const GraphicsSource& source, QWidget* parent = nullptr);

    bool Decorated() const { return look_.Decorated(); }
    const WindowLook& Look() const { return look_; }
    // The icon frame counter 1..10, kept from one opening to the next.
    static int IconFrame();

    QLabel* Label0 = nullptr;
    std::array<QLabel*, 6> ScaleLabels{};
    QSlider* TrackBar1 = nullptr;
    TKavCardsButton* Button1 = nullptr;
    QTimer Timer48;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Tick();
    void Build();

    TSettings& s_;
    WindowLook look_;
    QImage speedPicture_;
};

// Opens the speed window modally; the caller rewrites its speed button afterwards.
void ShowSpeedWindow(TSettings& settings, const SpeedWindowPictures& pictures, QWidget* parent);
void ShowSpeedWindow(TSettings& settings, QWidget* parent);

}  // namespace pelko
