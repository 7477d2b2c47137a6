/*
 * Owns one game's engine, view, step queue, hand-over and random source. Engine requests become
 * queued steps through the view. The view turns the 200 ms computer tick on and off. Button clicks
 * and ticks reach the engine only while a game exists and the queue is idle. NewGame replaces the
 * engine and wires the hand-over in as both its game-end steps and its player records.
 */
#include "game_session.h"

#include "lang.h"
#include "table_widget.h"

#include <QPushButton>
#include <QTimer>

namespace pelko {

namespace {
constexpr int kTickInterval = 200;
}  // namespace

GameSession::GameSession(TableWidget& table, QObject* parent)
    : QObject(parent), table_(table), view_(table, steps_) {
    tick_ = new QTimer(this);
    tick_->setInterval(kTickInterval);
    connect(tick_, &QTimer::timeout, this, [this] {
        // A tick that comes while the last step still plays is not a move yet.
        if (engine_ && (!AtTable || AtTable()) && !steps_.Busy()) engine_->ComputerTick();
    });
    view_.OnTick = [this](bool running) {
        if (running)
            tick_->start();
        else
            tick_->stop();
    };
    connect(table_.Button7, &QPushButton::clicked, this, [this] { Press(&Engine::MainButtonClick); });
    connect(table_.Button8, &QPushButton::clicked, this, [this] { Press(&Engine::SecondButtonClick); });
    connect(table_.Button12, &QPushButton::clicked, this, [this] { Press(&Engine::ThirdButtonClick); });
}

// Stops the timer before members, including the engine, are destroyed.
GameSession::~GameSession() { tick_->stop(); }

void GameSession::Press(void (Engine::*click)()) {
    // With no engine, or while steps are still playing, the click is ignored rather than queued.
    if (engine_ && !steps_.Busy()) (engine_.get()->*click)();
}

Engine& GameSession::NewGame(const TPlayer& player, const TRuleOptions& rules) {
    // Assigning a new engine destroys the previous game's engine.
    engine_ = std::make_unique<Engine>(view_, random_, ProgramWords());
    engine_->SetGameEndSteps(&handover_);
    engine_->SetPlayerRecords(&handover_);
    engine_->SetRuleOptions(rules);
    engine_->SetPlayer(player);
    return *engine_;
}

// Values below 1 become 1 ms, so a zero or negative interval never reaches the timer.
void GameSession::SetTickInterval(int milliseconds) { tick_->setInterval(qMax(1, milliseconds)); }

void GameSession::StopTick() { tick_->stop(); }

}  // namespace pelko
