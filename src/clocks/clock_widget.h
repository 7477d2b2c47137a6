// The two clock panels of the menu, 115 x 64 each, drawn from the program's own
// pictures: ImClock1 shows the time of day with blinking points, ImClock2 one
// world figure with its icon, labels and hint.
#pragma once

#include <QHash>
#include <QImage>
#include <QTime>
#include <QWidget>

#include <functional>

#include "clock_figures.h"

namespace pelko {

// The digit pictures of one colour letter: "G" + letter + "Clock" + 0..9 and "M".
struct DigitSet {
    QChar Letter;
    QImage Digits[10];
    QImage Minus;
    QImage Points;  // "GBClockP" for the time of day
};
DigitSet LoadDigitSet(QChar letter);

class TimeClockWidget : public QWidget {
    Q_OBJECT
public:
    explicit TimeClockWidget(QWidget* parent);
    // DrawTimeClock(): the time shown (milliseconds drive the points).
    void DrawTimeClock(const QTime& time);
    const QTime& Time() const { return time_; }
    // The picture as drawn now.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& p) const;
    QImage face_;
    DigitSet digits_;
    QTime time_;
};

class WorldFigureWidget : public QWidget {
    Q_OBJECT
public:
    explicit WorldFigureWidget(QWidget* parent);
    void SetFigure(const WorldFigure& figure);
    const WorldFigure& Figure() const { return figure_; }
    // The leader's flag of kind 3 (the country table lives above this folder).
    std::function<QImage(const QString& countryCode)> FlagOf;
    QImage Render() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Paint(QPainter& p) const;
    QImage face_;
    DigitSet digits_;
    WorldFigure figure_;
    QImage icon_;
};

}  // namespace pelko
