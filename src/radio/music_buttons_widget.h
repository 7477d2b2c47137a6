// The music player's three 61 x 61 picture buttons in the lower left corner of the
// main window: play / pause (its hint names the track), next, and the volume with
// its number. A held button draws its picture one pixel lower and to the right.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

namespace pelko {

class TrackPlayer;
struct TableScale;

class MusicButton : public QWidget {
    Q_OBJECT
public:
    enum Role { PlayPause = 1, Next = 2, Volume = 3 };
    MusicButton(Role role, TrackPlayer& player, QWidget* parent);
    // The picture shown: "MP_Play", "MP_Pause", "MP_Next" or "MP_Volume".
    QString PictureName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Role role_;
    TrackPlayer& player_;
    bool down_ = false;
};

// The three buttons on `parent`, shown at table scales of 1.5 and more once the
// player is ready and the title screen has ended.
class MusicButtons {
public:
    MusicButtons(TrackPlayer& player, QWidget* parent);
    void Place(const TableScale& scale, bool titleEnded);
    void Hide();
    MusicButton* Button(int k) const { return buttons_[size_t(k - 1)]; }

private:
    TrackPlayer& player_;
    std::array<MusicButton*, 3> buttons_{};
};

}  // namespace pelko
