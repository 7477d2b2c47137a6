// The menu's two clock panels and their refresh: placed under the decorative
// pictures when the menu shows at a large enough size, the time redrawn on every
// refresh tick, the world figure read off the window thread when the menu shows
// and at second 1 of every minute. The clock and the account are asked through
// functions so that tests can set the time.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QRect>

#include <functional>

#include "clock_figures.h"
#include "table_layout.h"
#include "web_endpoints.h"

class QWidget;

namespace pelko {

class TimeClockWidget;
class WorldFigureWidget;

class MenuClocks : public QObject {
    Q_OBJECT
public:
    // The panels become children of `menu`.
    explicit MenuClocks(QWidget* menu);

    struct Account {
        bool LoggedIn = false;
        QString Nick;
    };
    std::function<QTime()> Now = [] { return QTime::currentTime(); };
    std::function<WebService()> Web;
    std::function<Account()> AccountNow;

    // The menu screen is shown at `scale` with its decorative pictures and the two
    // buttons below them: the panels show (or stay hidden) and the figure of the
    // minute is asked for.
    void Show(const TableScale& scale, const QRect& svLeft, const QRect& svRight, const QRect& button9,
              const QRect& button10);
    void Hide();
    // A refresh tick of the menu timer.
    void Tick();
    bool Visible() const { return visible_; }

    TimeClockWidget* ImClock1 = nullptr;
    WorldFigureWidget* ImClock2 = nullptr;
    // Figures asked for since the start (tests count them).
    int Requests() const { return requests_; }
    // Whether a read is under way.
    bool Reading() const { return reading_ > 0; }

    // DrawWorldFigure(kind): reads the figure in the background and draws it.
    void DrawWorldFigure(int kind);

signals:
    void FigureDrawn(int kind);

private:
    FigureSchedule schedule_;
    bool visible_ = false;
    int requests_ = 0;
    int reading_ = 0;
    int generation_ = 0;
};

}  // namespace pelko
