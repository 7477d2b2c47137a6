/*
 * Keeps two clock panels on the menu: a time face and a world figure, both created hidden as
 * children of the menu widget. Show decides visibility from the table scale, places each panel
 * from a picture rectangle and a button rectangle, draws the time and asks the schedule which
 * figure to fetch. Tick redraws the time and fetches again only when the schedule names a figure.
 * DrawWorldFigure reads the figure on the global thread pool and posts the answer back to the
 * application object's thread. A generation counter shared with Hide makes late answers be
 * dropped.
 */
#include "menu_clocks_widget.h"

#include "clock_widget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

namespace pelko {

MenuClocks::MenuClocks(QWidget* menu) : QObject(menu) {
    ImClock1 = new TimeClockWidget(menu);
    ImClock2 = new WorldFigureWidget(menu);
    ImClock1->hide();
    ImClock2->hide();
}

void MenuClocks::Show(const TableScale& scale, const QRect& svLeft, const QRect& svRight, const QRect& button9,
                      const QRect& button10) {
    // When the scale is too small, Hide runs, which also bumps the generation so an answer already
    // in flight is not drawn into a hidden panel.
    visible_ = ClocksShown(scale);
    if (!visible_) {
        Hide();
        return;
    }
    ImClock1->setGeometry(ClockPlace(svLeft, button9));
    ImClock2->setGeometry(ClockPlace(svRight, button10));
    const QTime now = Now();
    ImClock1->DrawTimeClock(now);
    ImClock1->show();
    ImClock2->show();
    ImClock1->raise();
    ImClock2->raise();
    // Must come after visible_ is set and the panels are shown, because DrawWorldFigure returns at
    // once while visible_ is false.
    DrawWorldFigure(schedule_.Shown(now));
}

void MenuClocks::Hide() {
    visible_ = false;
    ++generation_;  // an answer still on its way is not drawn
    ImClock1->hide();
    ImClock2->hide();
}

void MenuClocks::Tick() {
    if (!visible_) return;
    const QTime now = Now();
    ImClock1->DrawTimeClock(now);
    if (const auto kind = schedule_.Tick(now)) DrawWorldFigure(*kind);
}

void MenuClocks::DrawWorldFigure(int kind) {
    // Without a Web function no read starts, and neither counter nor generation changes.
    if (!visible_ || !Web) return;
    // Without AccountNow the read is made as a logged-out account with an empty nick.
    const Account account = AccountNow ? AccountNow() : Account{};
    const WebService web = Web();
    // Each request takes a fresh generation. Example: requests 3 and 4 go out; if answer 3 arrives
    // after request 4 was made, generation_ is 4 and answer 3 is discarded.
    const int generation = ++generation_;
    ++requests_;
    ++reading_;
    // The guarded pointer lets the posted lambda see whether this object was destroyed while the
    // read ran.
    QPointer<MenuClocks> self(this);
    QThreadPool::globalInstance()->start([self, web, kind, account, generation] {
        const FigureAnswer answer = ReadFigure(web, kind, account.LoggedIn, account.Nick);
        // Posting to the application object with a queued connection runs the drawing on that
        // object's thread, so the widgets are touched only there and never from the pool thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, answer, kind, account, generation] {
                if (!self) return;
                // The reading count drops before the generation check, so a discarded answer still
                // ends its read in Reading().
                --self->reading_;
                // Only the last figure asked for is drawn, and only while the panel shows.
                if (generation != self->generation_ || !self->visible_) return;
                self->ImClock2->SetFigure(ComposeFigure(kind, account.LoggedIn, answer));
                emit self->FigureDrawn(kind);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace pelko
