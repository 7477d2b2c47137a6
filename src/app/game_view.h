// The engine's view in the main window: forwards the painting requests to the
// table widget and handles the rest itself — sounds through the sound option, the
// 200 ms computer tick, the pauses, the score information window and the choice of
// the back picture at every new deal.
#pragma once

#include "table_view.h"

#include <functional>

namespace pelko {

class TableWidget;

class GameView final : public TableView {
public:
    explicit GameView(TableWidget& table) : table_(table) {}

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

    // Pauses are multiplied by this factor (100 = as asked; tests use 0).
    void SetPausePercent(int percent) { pausePercent_ = percent; }

    // Set by the main window.
    std::function<void()> OnNewDeal;                 // before a table is laid out
    std::function<void()> OnDealLaidOut;             // after it has been laid out
    std::function<void()> OnDealSettled;             // the deal's results are shown
    std::function<void(bool running)> OnTick;
    std::function<void(const TCount&)> OnScoreInfo;
    std::function<void(std::string_view, bool)> OnSound;

private:
    TableWidget& table_;
    int pausePercent_ = 100;
};

}  // namespace pelko
