// TFormSpeed: the card flight speed window (track bar 1..6). The speed changes
// nothing on this game's table; the window shows it by the pace of its icon.
#pragma once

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
    SpeedWindow(TSettings& settings, const SpeedWindowPictures& pictures, QWidget* parent = nullptr);

    bool Decorated() const { return decorated_; }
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

    TSettings& s_;
    SpeedWindowPictures pictures_;
    bool decorated_ = false;
    QImage speedPicture_;
};

// Opens the speed window modally; the caller rewrites its speed button afterwards.
void ShowSpeedWindow(TSettings& settings, const SpeedWindowPictures& pictures, QWidget* parent);

}  // namespace pelko
