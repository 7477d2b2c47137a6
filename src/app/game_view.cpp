#include "game_view.h"

#include "table_widget.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <QElapsedTimer>
#include <QThread>

namespace pelko {

void GameView::RepaintHand(int seat, const TSeat& seatRecord, bool faceUp) { table_.RepaintHand(seat, seatRecord, faceUp); }
void GameView::RepaintCaption(int seat, const SpeechCaption& caption) { table_.RepaintCaption(seat, caption); }
void GameView::RepaintPlate(int seat, const PlateFigures& plate) { table_.RepaintPlate(seat, plate); }
void GameView::RepaintDealPanel(const DealPanel& panel) { table_.RepaintDealPanel(panel); }
void GameView::RepaintButtons(const ActionButton& main, const ActionButton& second, const ActionButton& third) {
    table_.RepaintButtons(main, second, third);
    // Keyboard play: Space presses the focused button, so the focus stays on an
    // action button that can be pressed.
    QWidget* focus = QApplication::focusWidget();
    const std::array<QWidget*, 3> buttons{table_.Button7, table_.Button8, table_.Button12};
    const bool focusUsable = std::find(buttons.begin(), buttons.end(), focus) != buttons.end() && focus->isEnabled() &&
                             focus->isVisible();
    if (!focusUsable && table_.isVisible()) {
        for (QWidget* b : buttons) {
            if (b->isEnabled() && b->isVisibleTo(&table_)) {
                b->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void GameView::LayOutTable() {
    if (OnNewDeal) OnNewDeal();
    table_.LayoutTable();
    if (OnDealLaidOut) OnDealLaidOut();
}

void GameView::DealSettled() {
    if (OnDealSettled) OnDealSettled();
}

void GameView::ClearTable() {
    table_.ClearTable();
    // The action buttons leave with the cards.
    for (QWidget* b : {static_cast<QWidget*>(table_.Button7), static_cast<QWidget*>(table_.Button8),
                       static_cast<QWidget*>(table_.Button12)})
        b->hide();
}

void GameView::SetComputerTick(bool running) {
    if (OnTick) OnTick(running);
}

void GameView::ShowScoreInfo(const TCount& count) {
    if (OnScoreInfo) OnScoreInfo(count);
}

void GameView::PlaySound(std::string_view name, bool wait) {
    if (OnSound) OnSound(name, wait);
}

void GameView::Pause(int milliseconds) {
    const int ms = milliseconds * pausePercent_ / 100;
    // Show what was painted so far, then block: events that arrive meanwhile wait
    // for the end of the pause, in their order.
    table_.repaint();
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace pelko
