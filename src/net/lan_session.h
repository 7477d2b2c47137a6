// One copy's side of a LAN game: the server's listening socket with its clients
// indexed in the order they joined, or the client's connection to the server; the
// handshake that hands out seats and names; the receive buffers that pass only
// whole messages on; the routing of state messages, deal messages, chat lines and
// "abort"; and the rules for a player who leaves. Everything runs on the thread
// that owns the session (the window thread); no widgets.
//
// The main window owns one session and drives it:
//   server: Listen(port) -> OnClientJoined -> (player presses Ok) ConfigureEngine,
//           Engine::StartGame (the first deal goes out through SendDeal)
//   client: Connect(address, port) -> OnSeatAssigned -> ConfigureEngine,
//           Engine::StartGame (waits for the server's deal)
//   both:   SendChat for the chat strip; OnChat, OnInterrupted, OnSound back;
//           Close() when the players leave the table.
#pragma once

#include "announcer.h"
#include "engine.h"
#include "lan_wire.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace pelko {

// The text of the error box every remaining machine shows when a player leaves
// mid-game: "One of player has interrupted game!" and the way back to the menu.
QString LanInterruptedMessage();

class LanSession final : public Announcer {
public:
    LanSession();
    ~LanSession() override;
    LanSession(const LanSession&) = delete;
    LanSession& operator=(const LanSession&) = delete;

    // --- set-up ---
    // The player's name; the first six characters go on the wire.
    void SetOwnName(const QString& name) { OwnName_ = LanName(name); }
    // The engine that plays this machine's seats (may be null while no game runs).
    void SetEngine(Engine* engine) { Engine_ = engine; }
    // Deal and state messages that come while no engine is set (the server may deal
    // at once after the seat reply, before the window has made the game's engine) or
    // while EngineBusy says the window is still playing the engine's last step are
    // kept; this hands them to the engine, in their order, for as long as it is free.
    void DeliverHeld();
    // The announcer the engine is given (the window's paced front of this session);
    // null gives the session itself.
    void SetAnnouncerFront(Announcer* front) { Front_ = front; }
    // Gives the engine this machine's role, the seat names and this session as its
    // announcer. Called when the game starts, and again by the session itself when
    // a second client joins after the first client's game has started.
    void ConfigureEngine(Engine& engine);

    // Role 1: opens the listening socket (port 0 picks a free port, for tests).
    // Returns false with a message in `error` when the port cannot be opened.
    bool Listen(quint16 port, QString* error = nullptr);
    // Role 2: starts connecting; the join request goes out once connected.
    void Connect(const QString& address, quint16 port);
    // "Cancel" in the waiting window: closes the sockets, link state 0.
    void Cancel();
    // Leaving the table after a game or with "Exit to menu": closes the sockets.
    void Close() { Cancel(); }

    // The table chat: sends a non-empty line; returns the digit whose colour the
    // line takes locally (1 on the server, the role on a client), 0 when nothing went.
    int SendChat(const QString& text);

    // --- state ---
    int Role() const { return Role_; }
    int LinkState() const { return LinkState_; }
    // Server: -1 nobody joined, 0 one client, 1 two. Client: 0 two persons, 1 three.
    int SecondClient() const { return SecondClient_; }
    bool ThreePersons() const { return SecondClient_ == 1; }
    bool NoGames() const { return NoGames_; }
    bool FirstDealPending() const { return FirstDealPending_; }
    bool Interrupted() const { return Interrupted_; }
    // Received messages waiting for the engine (none, or its window is still busy).
    int HeldCount() const { return static_cast<int>(Held_.size()); }
    // The 6-byte Windows-1251 name of seat 1..3 as this machine numbers them.
    QByteArray SeatNameBytes(int seat) const { return SeatNames_[static_cast<std::size_t>(seat)]; }
    // The same as text, without the padding.
    QString SeatName(int seat) const;
    NetworkSetup Setup() const;
    quint16 ListeningPort() const;
    bool IsListening() const;
    bool IsConnected() const;
    // Bytes written to and read from the sockets so far (tests wait for both to meet).
    quint64 BytesSent() const { return BytesSent_; }
    quint64 BytesReceived() const { return BytesReceived_; }

    // --- what the session tells the window ---
    std::function<void(int secondClient)> OnClientJoined;  // server: Label2/Label3, "Ok"
    // Server, before the game: a client left and every seat is free again (-1).
    std::function<void(int secondClient)> OnClientLeft;
    std::function<void()> OnSeatAssigned;                  // client: "connect2" arrived, start the game
    std::function<void()> OnSeatsChanged;                  // client: "connect3" arrived
    std::function<void()> OnDealReceived;                  // client: a round was dealt
    // A chat line from another machine: the sender's digit (its colour) and the text.
    std::function<void(int digit, const QString& text)> OnChat;
    // A player left mid-game (or "abort" came): show the error box, return to the menu.
    std::function<void()> OnInterrupted;
    std::function<void(std::string_view name)> OnSound;
    // Whether the window is still playing the engine's last step (its pauses); the
    // messages that arrive meanwhile wait for DeliverHeld.
    std::function<bool()> EngineBusy;

    // --- the receivers (socket events call them; tests may feed them directly) ---
    void ReceiveFromConnection(int joinIndex, const QByteArray& bytes);
    void ReceiveFromServer(const QByteArray& bytes);

    // --- Announcer ---
    void SendState(int toRole, std::string_view message) override;
    void SendDeal(int toRole, std::string_view message) override;

private:
    struct Connection {
        QPointer<QTcpSocket> Socket;
        QByteArray Buffer;
        int JoinIndex = -1;  // 0 first client, 1 second, -1 not joined
        bool Busy = false;   // its buffer is being read (a pause may let more arrive)
        bool Closed = false;
    };

    void AcceptConnections();
    void ReadConnection(Connection& c);
    void PumpConnection(Connection& c);
    void HandleFromClient(Connection& c, const LanFrame& frame);
    void HandleJoin(Connection& c, const QByteArray& join);
    void ConnectionClosed(Connection& c);

    void ClientConnected();
    void PumpServerLink();
    void HandleFromServer(const LanFrame& frame);
    void ClientLost(bool error);
    // Received deal and state messages for the engine go through here.
    void ToEngine(bool fromServer, const QByteArray& frame);
    void PassToEngine(bool fromServer, const QByteArray& frame);

    void ShowChat(const QByteArray& frame);
    bool GameInProgress() const;
    void Interrupt();
    void Write(QTcpSocket* socket, const QByteArray& bytes, bool now = false);
    void WriteToJoined(int index, const QByteArray& bytes, bool now = false);
    void Retire(Connection& c);
    void Sound(std::string_view name) { if (OnSound) OnSound(name); }

    QObject Context_;  // owns the signal connections
    Engine* Engine_ = nullptr;
    QByteArray OwnName_ = LanName(QStringLiteral("Mr.X"));
    int Role_ = 0;
    int LinkState_ = 0;
    int SecondClient_ = -1;
    bool NoGames_ = false;
    bool FirstDealPending_ = false;
    bool Interrupted_ = false;
    std::array<QByteArray, 4> SeatNames_;

    QTcpServer* Server_ = nullptr;
    std::vector<std::unique_ptr<Connection>> Connections_;
    std::array<Connection*, 2> Joined_{};
    std::unique_ptr<Connection> ServerLink_;  // the client's connection to the server
    bool ServerLinkDown_ = false;
    // Connections closed while one of their events may still be running.
    std::vector<std::unique_ptr<Connection>> Retired_;
    struct HeldFrame {
        bool FromServer = false;
        QByteArray Bytes;
    };
    std::vector<HeldFrame> Held_;
    bool Delivering_ = false;
    Announcer* Front_ = nullptr;
    quint64 BytesSent_ = 0;
    quint64 BytesReceived_ = 0;
};

}  // namespace pelko
