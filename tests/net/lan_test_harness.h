// Machines of a LAN game on real loopback sockets in one process: each has its
// own engine and session; the Qt event loop is pumped until a condition holds.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "lan_session.h"
#include "seating.h"

namespace pelko::lantest {

inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "net_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);  // lives as long as the test process
}

// Runs the event loop until `done` holds or `ms` pass; returns whether it held.
inline bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline void PumpFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A window that draws nothing and pauses 0 ms.
class QuietView final : public TableView {
public:
    void RepaintHand(int, const TSeat&, bool) override {}
    void RepaintCaption(int, const SpeechCaption&) override {}
    void RepaintPlate(int, const PlateFigures&) override {}
    void RepaintDealPanel(const DealPanel&) override {}
    void RepaintButtons(const ActionButton&, const ActionButton&, const ActionButton&) override {}
    void SetComputerTick(bool) override {}
    void PlaySound(std::string_view, bool) override {}
    void Pause(int) override {}
};

class QuietGameEnd final : public GameEndSteps {
public:
    explicit QuietGameEnd(LanSession& session) : Session_(session) {}
    std::optional<OnlineGameRecord> UpdateOnlineRecord(const TPlayer&, std::int32_t) override { return std::nullopt; }
    void WriteHistoryEntry(const HistoryEntryStep&) override {}
    void PostStatistics(const StatisticsStep&) override {}
    void StoreClubLine(const ClubLineStep&) override {}
    void CloseConnections() override { Session_.Close(); }
    void ShowCycleAward(const CycleAwardStep&) override {}
    void OfferWorldTopTen(std::int32_t) override {}
    void PostOnlineCycle(std::int32_t) override {}
    void RemoveClubMember(int, bool) override {}
    void ReturnToMenu() override { ++Menus; }
    int Menus = 0;

private:
    LanSession& Session_;
};

// Passes the engine's messages to the session, or holds them back so a test can
// put them on the wire in pieces of its choosing.
class HoldingAnnouncer final : public Announcer {
public:
    explicit HoldingAnnouncer(LanSession& session) : Session_(session) {}
    void SendState(int toRole, std::string_view message) override {
        if (Hold) Held.append(message.data(), static_cast<qsizetype>(message.size()));
        else Session_.SendState(toRole, message);
    }
    void SendDeal(int toRole, std::string_view message) override { Session_.SendDeal(toRole, message); }
    bool Hold = false;
    QByteArray Held;

private:
    LanSession& Session_;
};

struct Machine {
    explicit Machine(const QString& name, std::uint64_t seed)
        : Random(seed), End(Session), Hold(Session), Engine(View, Random, Words) {
        Session.SetOwnName(name);
        Session.OnInterrupted = [this] { ++Interruptions; };
        Session.OnChat = [this](int digit, const QString& text) { Chat.push_back(QString::number(digit) + text); };
        Engine.SetGameEndSteps(&End);
        TPlayer player;
        player.Name = name.toStdString();
        Engine.SetPlayer(player);
    }
    // Seats the engine as the session says and starts its game.
    void StartGame() {
        Session.ConfigureEngine(Engine);
        Engine.StartGame();
    }
    QuietView View;
    SeededRandom Random;
    EnglishWords Words;
    LanSession Session;
    QuietGameEnd End;
    HoldingAnnouncer Hold;
    pelko::Engine Engine;
    int Interruptions = 0;
    std::vector<QString> Chat;
};

}  // namespace pelko::lantest
