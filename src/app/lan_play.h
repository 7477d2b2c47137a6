// The main window's side of a LAN game: the one session of the program, the
// waiting window, the chat strip of the table, the "Expectation of the server..."
// notice of a client that waits for its first deal, and what happens when another
// machine leaves. The main window calls Open from the player window, Attach and
// Started around Engine::StartGame, and Close when the players leave the table.
#pragma once

#include "lan_session.h"
#include "lan_section_widget.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace pelko {

class Engine;
class LanChatStrip;
class StepQueue;
class TableWidget;

class LanPlay {
public:
    // `steps` is the deal flow of the window's engine: what the engine announces goes
    // out as its steps (so the deal's pauses reach the wire), and what arrives while it
    // is busy waits until it drains.
    LanPlay(TableWidget& table, StepQueue& steps, QWidget* window);
    ~LanPlay();
    LanPlay(const LanPlay&) = delete;
    LanPlay& operator=(const LanPlay&) = delete;

    LanSession& Session() { return session_; }
    LanChatStrip& Chat() { return *chat_; }

    // The confirmed player window: the server opens its port, the client starts
    // connecting, and the waiting window runs. True when the game is to start. A
    // port that cannot be opened gets a message box and no waiting window.
    bool Open(const LanChoice& choice, const QString& ownName);
    // Whether the game about to start (or running) is a network game.
    bool Pending() const { return pending_; }

    // Before Engine::StartGame: roles, names and announcer; the chat strip shows.
    void Attach(Engine& engine);
    // After Engine::StartGame: a client waiting for the deal shows the notice over
    // the server's seat; anything the server sent before the engine existed is
    // handed over now.
    void Started(Engine& engine);
    // Every new deal of a network game starts with an empty chat memo.
    void NewDeal();
    // The players leave the table (after a game, "Exit to menu", closing the
    // window, or another machine left): sockets closed, chat strip hidden.
    void Close();

    // The seat where a waiting client shows "Expectation of the server..." (0: none).
    int WaitingNoticeSeat() const { return noticeSeat_; }

    // Set by the main window.
    std::function<void(std::string_view name)> OnSound;
    // Another machine left mid-game: show the box and go back to the menu.
    std::function<void()> OnInterrupted;

private:
    void ShowWaitingNotice(int seat);
    void DealArrived();

    // The engine's announcer: each message is a step of the deal flow.
    class PacedAnnouncer final : public Announcer {
    public:
        PacedAnnouncer(LanSession& session, StepQueue& steps) : session_(session), steps_(steps) {}
        void SendState(int toRole, std::string_view message) override;
        void SendDeal(int toRole, std::string_view message) override;

    private:
        LanSession& session_;
        StepQueue& steps_;
    };

    TableWidget& table_;
    StepQueue& steps_;
    QWidget* window_;
    LanSession session_;
    PacedAnnouncer announcer_{session_, steps_};
    std::unique_ptr<LanChatStrip> chat_;
    Engine* engine_ = nullptr;
    bool pending_ = false;
    int noticeSeat_ = 0;
};

}  // namespace pelko
