// The animated title screen: two bevelled silver panels on black, the release
// date, the version and the logo, the game's name in letters of rotating colours
// and four small pictures running round a rectangle. The main window's 20 ms timer
// calls Tick(); a click or a key on the window ends it.
#pragma once

#include "program_version.h"

#include <QImage>
#include <QWidget>

#include <array>

namespace pelko {

class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(QWidget* parent = nullptr);

    // Draws the first frame: panels, date, version, logo.
    void DrawFirstFrame();
    // One 20 ms step of the animation.
    void Tick();
    int TickCount() const { return ticks_; }
    // The frame as shown (Image1).
    const QImage& Frame() const { return frame_; }

signals:
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawName(QPainter& p);
    void DrawRunner(QPainter& p, int index);
    QPoint RunnerPosition(int index) const;

    QImage base_;   // the still part
    QImage frame_;  // the still part with the moving letters and pictures
    QImage logo_;
    std::array<QImage, 4> runners_{};
    int ticks_ = 0;
    int palette_ = 0;
};

}  // namespace pelko
