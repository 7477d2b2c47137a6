/*
 * Turns each engine request into a step on the queue, so table changes happen in order and after
 * any pending pauses and sounds. Hooks such as OnNewDeal, OnSound and OnTick let the main window
 * react at the same point in that order, and an unset hook is skipped. Only sounds and Pause add
 * waits to the queue.
 */
#include "game_view.h"

#include "player.h"
#include "step_queue.h"
#include "table_widget.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <string>

namespace pelko {

// Each request is copied into its step: the engine has moved on by the time a step
// after a wait runs.
void GameView::RepaintHand(int seat, const TSeat& seatRecord, bool faceUp) {
    steps_.Run([this, seat, seatRecord, faceUp] { table_.RepaintHand(seat, seatRecord, faceUp); });
}
void GameView::RepaintCaption(int seat, const SpeechCaption& caption) {
    steps_.Run([this, seat, caption] { table_.RepaintCaption(seat, caption); });
}
void GameView::RepaintPlate(int seat, const PlateFigures& plate) {
    steps_.Run([this, seat, plate] { table_.RepaintPlate(seat, plate); });
}
void GameView::RepaintDealPanel(const DealPanel& panel) {
    steps_.Run([this, panel] { table_.RepaintDealPanel(panel); });
}
void GameView::RepaintButtons(const ActionButton& main, const ActionButton& second, const ActionButton& third) {
    steps_.Run([this, main, second, third] {
        table_.RepaintButtons(main, second, third);
        // Runs after the repaint, so it checks the buttons' new enabled and visible state.
        FocusUsableButton();
    });
}

void GameView::FocusUsableButton() {
    // Keyboard play: Space presses the focused button, so the focus stays on an
    // action button that can be pressed.
    QWidget* focus = QApplication::focusWidget();
    const std::array<QWidget*, 3> buttons{table_.Button7, table_.Button8, table_.Button12};
    // The focus counts only if it is one of the three buttons and can still be pressed; a null
    // focus matches none of them.
    const bool focusUsable = std::find(buttons.begin(), buttons.end(), focus) != buttons.end() && focus->isEnabled() &&
                             focus->isVisible();
    // When the table is hidden, focus is left alone so that other screens keep their keyboard
    // focus.
    if (!focusUsable && table_.isVisible()) {
        for (QWidget* b : buttons) {
            // Visibility is checked against the table, so a button still counts while the table is
            // the visible part; the first usable one in the order 7, 8, 12 gets focus.
            if (b->isEnabled() && b->isVisibleTo(&table_)) {
                b->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void GameView::LayOutTable() {
    steps_.Run([this] {
        // The order matters: the new-deal hook runs before the layout, and the laid-out hook runs
        // once the cards are in place, which is when a recording can start.
        if (OnNewDeal) OnNewDeal();
        table_.LayoutTable();
        if (OnDealLaidOut) OnDealLaidOut();
    });
}

void GameView::DealSettled() {
    steps_.Run([this] {
        if (OnDealSettled) OnDealSettled();
    });
}

void GameView::ClearTable() {
    steps_.Run([this] {
        table_.ClearTable();
        // The action buttons leave with the cards.
        for (QWidget* b : {static_cast<QWidget*>(table_.Button7), static_cast<QWidget*>(table_.Button8),
                           static_cast<QWidget*>(table_.Button12)})
            b->hide();
    });
}

void GameView::SetComputerTick(bool running) {
    steps_.Run([this, running] {
        if (OnTick) OnTick(running);
    });
}

void GameView::ShowScoreInfo(const TCount& count) {
    steps_.Run([this, count] {
        if (OnScoreInfo) OnScoreInfo(count);
    });
}

void GameView::PlaySound(std::string_view name, bool wait) {
    // The name is copied into a std::string because the caller's string_view may not outlive the
    // queued step.
    steps_.RunThenWait([this, name = std::string(name), wait] {
        const int length = OnSound ? OnSound(name) : -1;
        // With `wait`, the queue holds for the sound's length; a missing hook or a failure gives
        // -1, which becomes 0. Without `wait` nothing is held.
        return wait ? std::max(0, length) : 0;
    });
}

// A bare wait on the queue; the steps after it run only once it has passed.
void GameView::Pause(int milliseconds) { steps_.Wait(milliseconds); }

}  // namespace pelko
