// The engine's window on the world: everything it shows, plays or waits for goes
// through this interface. The main window implements it as steps that it plays back
// in order, waiting out the pauses on a timer; tests and the simulator use a view
// that records the requests and pauses 0 ms. Nothing here may block.
#pragma once

#include <string_view>

#include "records.h"
#include "screen.h"

namespace pelko {

struct TCount;

class TableView {
public:
    virtual ~TableView() = default;

    // Repaint one seat's hand (slots 1..Count); `faceUp` is ignored for seat 3,
    // which always shows its faces.
    virtual void RepaintHand(int seat, const TSeat& seatRecord, bool faceUp) = 0;
    // Repaint one seat's speech caption; an empty text only erases it.
    virtual void RepaintCaption(int seat, const SpeechCaption& caption) = 0;
    // Repaint one seat's score plate.
    virtual void RepaintPlate(int seat, const PlateFigures& plate) = 0;
    // Repaint the deal panel (round, game number, hint, waiting notice).
    virtual void RepaintDealPanel(const DealPanel& panel) = 0;
    // Repaint the three action buttons.
    virtual void RepaintButtons(const ActionButton& main, const ActionButton& second,
                                const ActionButton& third) = 0;
    // A game table is being laid out (start of a game or a round).
    virtual void LayOutTable() {}
    // The table is cleared from the window (leaving the game).
    virtual void ClearTable() {}
    // A deal has been settled: its results are on the plates (the main window ends
    // the deal's recording here).
    virtual void DealSettled() {}
    // Start or stop the 200 ms computer tick that calls Engine::ComputerTick.
    virtual void SetComputerTick(bool running) = 0;
    // Show the score information window with the given figures (modal).
    virtual void ShowScoreInfo(const TCount& count) { (void)count; }

    // Play the named event sound; with `wait` what comes after it waits for its end.
    virtual void PlaySound(std::string_view name, bool wait) = 0;
    // What comes after waits `milliseconds` (network pauses, the gaps between opened
    // hands); the engine itself goes on at once.
    virtual void Pause(int milliseconds) = 0;
};

}  // namespace pelko
