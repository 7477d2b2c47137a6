// One game at the table as the main window plays it: the engine of the running game,
// the view that turns the engine's requests into steps, the step queue that plays
// them, the 200 ms computer tick, the random source and the game-end hand-over. The
// table's three action buttons reach the engine through here, and only while the
// queue has nothing left to play: a click on a state that is still being shown is
// dropped.
#pragma once

#include "engine.h"
#include "game_end_handover.h"
#include "game_view.h"
#include "random_source.h"
#include "step_queue.h"

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

namespace pelko {

class TableWidget;

class GameSession : public QObject {
    Q_OBJECT
public:
    explicit GameSession(TableWidget& table, QObject* parent = nullptr);
    ~GameSession() override;

    // A new engine for `player` with the rule options, in place of the last game's.
    Engine& NewGame(const TPlayer& player, const TRuleOptions& rules);
    // The running game's engine (null before the first game).
    Engine* GameEngine() const { return engine_.get(); }

    StepQueue& Steps() { return steps_; }
    GameView& View() { return view_; }
    GameEndHandover& Handover() { return handover_; }
    SeededRandom& Random() { return random_; }

    // The computer tick's interval (200 ms; tests make it shorter).
    void SetTickInterval(int milliseconds);
    void StopTick();

    // Whether the table is on the screen (the computer moves only then). Set by the
    // main window.
    std::function<bool()> AtTable;

private:
    void Press(void (Engine::*click)());

    TableWidget& table_;
    StepQueue steps_;
    GameView view_;
    GameEndHandover handover_;
    SeededRandom random_{SeededRandom::ClockSeed()};
    QTimer* tick_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace pelko
