// The engine's view in the main window: every request becomes a step of the deal's
// StepQueue, which paints the table widget and hands the rest to the main window —
// sounds through the sound option, the 200 ms computer tick, the score information
// window and the choice of the back picture at every new deal. Pauses and sounds
// played to their end are waits of the queue, never a sleep.
#pragma once

#include "table_view.h"

#include <functional>

namespace pelko {

class StepQueue;
class TableWidget;

class GameView final : public TableView {
public:
    GameView(TableWidget& table, StepQueue& steps) : table_(table), steps_(steps) {}

    void RepaintHand(int seat, const TSeat& seatRecord, bool faceUp) override;
    void RepaintCaption(int seat, const SpeechCaption& caption) override;
    void RepaintPlate(int seat, const PlateFigures& plate) override;
    void RepaintDealPanel(const DealPanel& panel) override;
    void RepaintButtons(const ActionButton& main, const ActionButton& second, const ActionButton& third) override;
    void LayOutTable() override;
    void ClearTable() override;
    void DealSettled() override;
    void SetComputerTick(bool running) override;
    void ShowScoreInfo(const TCount& count) override;
    void PlaySound(std::string_view name, bool wait) override;
    void Pause(int milliseconds) override;


    // Set by the main window.
    std::function<void()> OnNewDeal;                 // before a table is laid out
    std::function<void()> OnDealLaidOut;             // after it has been laid out
    std::function<void()> OnDealSettled;             // the deal's results are shown
    std::function<void(bool running)> OnTick;
    std::function<void(const TCount&)> OnScoreInfo;
    // Plays a sound; returns its length in milliseconds, -1 when nothing played.
    std::function<int(std::string_view)> OnSound;

private:
    void FocusUsableButton();

    TableWidget& table_;
    StepQueue& steps_;
};

}  // namespace pelko
