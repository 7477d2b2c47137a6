// LAN games on real loopback sockets: the handshake, whole games with three humans
// and with the computer seat, messages cut and joined on the wire, players who
// leave, join requests that get no answer, and random bytes at the receivers.
#include "lan_test_harness.h"

#include <QTcpSocket>

#include <algorithm>
#include <random>

namespace pelko {
namespace {

using lantest::Machine;
using lantest::PumpFor;
using lantest::PumpUntil;

// How the clients' messages reach the server.
enum class Wire {
    Direct,     // as the engine sends them
    Regrouped,  // held back, then written as one text or in pieces read one by one
};

class LanGame {
public:
    LanGame(bool threePersons, std::uint64_t seed) : ThreePersons(threePersons), Choice(seed * 7) {
        lantest::EnsureApp();
        const char* names[4] = {"", "Server", "Cli2", "Client3"};
        for (int role = 1; role <= (threePersons ? 3 : 2); ++role)
            Machines[role] = std::make_unique<Machine>(QString::fromLatin1(names[role]), seed + static_cast<std::uint64_t>(role));
        TRuleOptions options;
        options.ShortGame = true;
        options.FineBurned = true;
        At(1).Engine.SetRuleOptions(options);
    }

    Machine& At(int role) { return *Machines.at(role); }

    // Server listens, clients join one after the other; each client starts its game
    // as soon as it has its seat (the second client's join reaches the first client
    // while that one waits for the first deal).
    void Join() {
        QString message;
        ASSERT_TRUE(At(1).Session.Listen(0, &message)) << message.toStdString();
        const quint16 port = At(1).Session.ListeningPort();
        for (int role = 2; role <= (ThreePersons ? 3 : 2); ++role) {
            Machine& m = At(role);
            m.Session.OnSeatAssigned = [&m] { m.StartGame(); };
            m.Session.SetEngine(&m.Engine);
            m.Session.Connect(QStringLiteral("127.0.0.1"), port);
            ASSERT_TRUE(PumpUntil([&] { return m.Session.LinkState() == 2 && At(1).Session.SecondClient() == role - 2; }));
        }
        if (ThreePersons) { ASSERT_TRUE(PumpUntil([&] { return At(2).Session.ThreePersons(); })); }
    }

    // The server's player presses "Ok": the first deal goes out.
    void Deal() {
        At(1).StartGame();
        ASSERT_TRUE(PumpUntil([&] {
            for (auto& [role, m] : Machines)
                if (role != 1 && m->Session.FirstDealPending()) return false;
            return true;
        }));
        Settle();
    }

    // Waits until every byte written has been read.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] {
            quint64 sent = 0, received = 0;
            for (auto& [role, m] : Machines) {
                sent += m->Session.BytesSent();
                received += m->Session.BytesReceived();
            }
            return sent == received;
        })) << "messages still on their way";
    }

    // Every machine holds the same table in its own seat numbering.
    bool Agree(std::string* why = nullptr) {
        const TTable& ref = At(1).Engine.Table();
        for (auto& [role, m] : Machines) {
            const TTable& t = m->Engine.Table();
            auto fail = [&](const std::string& what, int seat = 0) {
                if (why) *why = "role " + std::to_string(role) + " seat " + std::to_string(seat) + ": " + what;
                return false;
            };
            if (t.RoundNo != ref.RoundNo) return fail("round");
            if (t.Deck.NextPosition != ref.Deck.NextPosition) return fail("deck position");
            if (t.FirstSeat != SeatHere(ref.FirstSeat, role)) return fail("first seat");
            if (t.TurnState != StateHere(ref.TurnState, role)) return fail("turn state");
            for (int s = 1; s <= 3; ++s) {
                const TSeat& mine = t.Seat(s);
                const TSeat& theirs = ref.Seat(SeatOfRole(RoleOfSeat(s, role), 1));
                if (mine.Count != theirs.Count || mine.Total != theirs.Total) return fail("cards", s);
                for (int c = 1; c <= mine.Count; ++c)
                    if (mine.Cards[c].Code != theirs.Cards[c].Code) return fail("card", s);
                if (mine.Outcome != theirs.Outcome || mine.Bid != theirs.Bid) return fail("bid or outcome", s);
                if (mine.Score != theirs.Score || mine.DealResult != theirs.DealResult || mine.GameResult != theirs.GameResult)
                    return fail("score", s);
            }
        }
        return true;
    }

    std::vector<int> Actors() {
        std::vector<int> roles;
        for (auto& [role, m] : Machines) {
            const TableScreen& s = m->Engine.Screen();
            if (m->Engine.Table().TableActive &&
                (s.MainButton.Enabled || s.SecondButton.Enabled || (s.ThirdButton.Enabled && s.ThirdButton.Visible)))
                roles.push_back(role);
        }
        return roles;
    }

    void Act(int role) {
        Engine& e = At(role).Engine;
        const TTable& t = e.Table();
        if (t.Phase == 1) return e.MainButtonClick();
        if (t.TurnState == 3) {
            const int bid = static_cast<int>(Choice() % 3);
            if (bid == 0) e.MainButtonClick();
            else if (bid == 1) e.SecondButtonClick();
            else e.ThirdButtonClick();
            return;
        }
        if (t.TurnState == 13 && e.Screen().MainButton.Enabled && Choice() % 2 == 0) return e.MainButtonClick();
        if (t.TurnState == 13) return e.SecondButtonClick();
        e.MainButtonClick();
    }

    // Writes what a client held back: as one text, or cut at random points with
    // each piece read by the server before the next is written.
    void Regroup(Machine& client) {
        const QByteArray held = client.Hold.Held;
        client.Hold.Held.clear();
        if (held.isEmpty()) return;
        ++Regroupings;
        if (held.size() > 19) ++Coalesced;
        // A move the server relays with a move for the server itself behind it.
        for (qsizetype at = 18; at + 19 < held.size(); at += 19)
            if (held[at] == '3' && held[at + 19] == '1') ++RelayThenOwn;
        if (Regroupings % 2 == 0) {
            client.Session.SendState(1, std::string_view(held.constData(), static_cast<std::size_t>(held.size())));
            return;
        }
        qsizetype at = 0;
        while (at < held.size()) {
            const qsizetype piece = std::min<qsizetype>(held.size() - at, 1 + static_cast<qsizetype>(Choice() % 25));
            const quint64 before = At(1).Session.BytesReceived();
            client.Session.SendState(1, std::string_view(held.constData() + at, static_cast<std::size_t>(piece)));
            ASSERT_TRUE(PumpUntil([&] { return At(1).Session.BytesReceived() == before + static_cast<quint64>(piece); }));
            at += piece;
            ++Pieces;
        }
    }

    // Plays until every machine waits for "To sum up of game", checking agreement
    // after every step. `beforeStep` may interfere (fuzzing, leaving).
    void Play(Wire wire, const std::function<bool(int step)>& beforeStep = {}) {
        if (wire == Wire::Regrouped)
            for (auto& [role, m] : Machines)
                if (role != 1) m->Engine.SetAnnouncer(&m->Hold);
        for (int step = 0; step < 3000; ++step) {
            bool atEnd = true;
            for (auto& [role, m] : Machines) atEnd = atEnd && m->Engine.Table().TurnState == 17;
            if (atEnd) return;
            if (beforeStep && !beforeStep(step)) return;
            const std::vector<int> actors = Actors();
            ASSERT_EQ(actors.size(), 1u) << "round " << int(At(1).Engine.Table().RoundNo) << " state "
                                         << int(At(1).Engine.Table().TurnState);
            Machine& actor = At(actors[0]);
            actor.Hold.Hold = wire == Wire::Regrouped && actors[0] != 1;
            Act(actors[0]);
            actor.Hold.Hold = false;
            Regroup(actor);
            Settle();
            std::string why;
            ASSERT_TRUE(Agree(&why)) << "round " << int(At(1).Engine.Table().RoundNo) << " step " << step << ": " << why;
            ++Steps;
        }
        FAIL() << "the game did not end";
    }

    // "To sum up of game" and "Exit to menu" on every machine.
    void SumUp() {
        for (auto& [role, m] : Machines) {
            m->Engine.MainButtonClick();
            EXPECT_EQ(m->Engine.Table().TurnState, 20) << "role " << role;
        }
        EXPECT_TRUE(Agree());
        for (auto& [role, m] : Machines) {
            m->Engine.SecondButtonClick();
            EXPECT_EQ(m->End.Menus, 1) << "role " << role;
        }
        PumpFor(30);
        for (auto& [role, m] : Machines) {
            EXPECT_EQ(m->Interruptions, 0) << "leaving after the game is no interruption, role " << role;
            EXPECT_FALSE(m->Session.IsListening() || m->Session.IsConnected()) << "role " << role;
        }
    }

    bool ThreePersons;
    std::mt19937_64 Choice;
    std::map<int, std::unique_ptr<Machine>> Machines;
    int Steps = 0, Regroupings = 0, Coalesced = 0, Pieces = 0, RelayThenOwn = 0;

private:
    static int SeatHere(int referenceSeat, int role) { return SeatOfRole(RoleOfSeat(referenceSeat, 1), role); }
    static int StateHere(int state, int role) {
        if (state >= 1 && state <= 3) return SeatHere(state, role);
        if (state >= 11 && state <= 13) return 10 + SeatHere(state - 10, role);
        return state;
    }
};

TEST(LanSession, HandshakeSeatsNamesAndRoles) {
    LanGame game(true, 1);
    game.Join();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Server: seat 1 the first client, seat 2 the second. First client: seat 1 the
    // second client (after "connect3"), seat 2 the server. Second client: seat 1 the server.
    const struct {
        int Role;
        const char* Seats[4];
    } expected[] = {
        {1, {"", "Cli2", "Client", "Server"}},
        {2, {"", "Client", "Server", "Cli2"}},
        {3, {"", "Server", "Cli2", "Client"}},
    };
    for (const auto& e : expected) {
        LanSession& s = game.At(e.Role).Session;
        EXPECT_EQ(s.Role(), e.Role);
        EXPECT_TRUE(s.ThreePersons());
        for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.SeatName(seat), QString::fromLatin1(e.Seats[seat])) << e.Role << " " << seat;
    }
    EXPECT_EQ(game.At(1).Session.SeatNameBytes(2), QByteArray("Client")) << "six characters of Client3";
    EXPECT_EQ(game.At(2).Session.SeatNameBytes(3), QByteArray("Cli2  ")) << "padded to six";
    EXPECT_FALSE(game.At(2).Session.NoGames());
}

TEST(LanSession, ThreePersonsPlayAWholeGameOnLoopback) {
    for (Wire wire : {Wire::Direct, Wire::Regrouped}) {
        LanGame game(true, wire == Wire::Direct ? 11 : 12);
        game.Join();
        game.Deal();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_TRUE(game.Agree());
        EXPECT_EQ(game.At(2).Engine.Options(), game.At(1).Engine.Options());
        EXPECT_EQ(game.At(1).Session.LinkState(), 3);
        game.Play(wire);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(game.At(1).Engine.Table().RoundNo, 9);
        if (wire == Wire::Regrouped) {
            EXPECT_GT(game.Coalesced, 5) << "several messages in one text";
            EXPECT_GT(game.Pieces, 50) << "messages cut across reads";
            EXPECT_GT(game.RelayThenOwn, 0) << "a relayed move followed by one the server decodes";
        }
        game.SumUp();
    }
}

TEST(LanSession, TwoPersonsAndTheComputerSeatPlayAWholeGame) {
    for (Wire wire : {Wire::Direct, Wire::Regrouped}) {
        LanGame game(false, wire == Wire::Direct ? 21 : 22);
        game.Join();
        EXPECT_EQ(game.At(2).Session.SeatName(1), QStringLiteral("PC"));
        EXPECT_EQ(game.At(1).Session.SeatName(2), QStringLiteral("PC"));
        EXPECT_FALSE(game.At(2).Session.ThreePersons());
        game.Deal();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        game.Play(wire);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(game.At(1).Engine.Table().RoundNo, 9);
        game.SumUp();
    }
}

// While a machine's window still plays the last step of its deal flow, what arrives
// for its engine waits in the session; handed over afterwards, in arrival order, it
// brings that machine to the same table as the others.
TEST(LanSession, MessagesForABusyWindowWaitAndGoInInTheirOrder) {
    bool shown = false;
    for (std::uint64_t seed = 21; seed < 41 && !shown; ++seed) {
        LanGame game(true, seed);
        game.Join();
        game.Deal();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // Role 2 plays until another player's turn comes.
        for (int step = 0; step < 10 && game.Actors() == std::vector<int>{2}; ++step) {
            game.Act(2);
            game.Settle();
        }
        bool busy = true;
        Machine& late = game.At(2);
        late.Session.EngineBusy = [&busy] { return busy; };
        const TTable before = late.Engine.Table();
        for (int step = 0; step < 40 && late.Session.HeldCount() < 2; ++step) {
            std::vector<int> actors = game.Actors();
            actors.erase(std::remove(actors.begin(), actors.end(), 2), actors.end());
            if (actors.size() != 1) break;
            game.Act(actors[0]);
            game.Settle();
        }
        if (late.Session.HeldCount() < 2) continue;  // this deal needs role 2 first
        shown = true;
        EXPECT_EQ(late.Engine.Table().TurnState, before.TurnState);
        EXPECT_EQ(late.Engine.Table().Phase, before.Phase);
        busy = false;
        late.Session.DeliverHeld();
        EXPECT_EQ(late.Session.HeldCount(), 0);
        std::string why;
        EXPECT_TRUE(game.Agree(&why)) << why;
        game.Play(Wire::Direct);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        game.SumUp();
    }
    EXPECT_TRUE(shown) << "no deal let two messages reach a busy machine";
}

TEST(LanSession, ChatReachesTheOthersWithTheSendersDigit) {
    for (bool three : {true, false}) {
        LanGame game(three, 5);
        game.Join();
        game.Deal();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(game.At(1).Session.SendChat(QStringLiteral("hello")), 1);
        EXPECT_EQ(game.At(2).Session.SendChat(QString::fromUtf8("привет")), 2);
        EXPECT_EQ(game.At(2).Session.SendChat(QString()), 0) << "an empty line is not sent";
        if (three) { EXPECT_EQ(game.At(3).Session.SendChat(QStringLiteral("hi")), 3); }
        game.Settle();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (three) {
            EXPECT_EQ(game.At(1).Chat, (std::vector<QString>{QString::fromUtf8("2привет"), "3hi"}));
            EXPECT_EQ(game.At(2).Chat, (std::vector<QString>{"1hello", "3hi"}));
            EXPECT_EQ(game.At(3).Chat, (std::vector<QString>{"1hello", QString::fromUtf8("2привет")}));
        } else {
            // With nobody at connection 1 the server relays nothing.
            EXPECT_EQ(game.At(1).Chat, (std::vector<QString>{QString::fromUtf8("2привет")}));
            EXPECT_EQ(game.At(2).Chat, (std::vector<QString>{"1hello"}));
        }
        EXPECT_TRUE(game.Agree()) << "chat changes nothing at the table";
    }
}

TEST(LanSession, APlayerLeavingMidGameEndsItForEveryone) {
    const struct Case {
        bool Three;
        int Leaver;
        bool AtSumUp;  // leaves while "To sum up of game" waits: no error anywhere
    } cases[] = {
        {true, 3, false}, {true, 2, false}, {true, 1, false}, {false, 2, false}, {false, 1, false}, {true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("three " + std::to_string(c.Three) + " leaver " + std::to_string(c.Leaver));
        LanGame game(c.Three, 40 + static_cast<std::uint64_t>(c.Leaver));
        game.Join();
        game.Deal();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (c.AtSumUp) game.Play(Wire::Direct);
        else game.Play(Wire::Direct, [](int step) { return step < 7; });
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const quint64 serverSentBefore = game.At(1).Session.BytesSent();
        game.At(c.Leaver).Session.Close();  // "Exit to menu", or the program ends
        for (auto& [role, m] : game.Machines) {
            if (role == c.Leaver) continue;
            if (c.AtSumUp) continue;
            EXPECT_TRUE(PumpUntil([&] { return m->Interruptions == 1; })) << "role " << role << " sees the error";
            EXPECT_EQ(m->Session.LinkState(), 0);
        }
        PumpFor(50);
        for (auto& [role, m] : game.Machines) EXPECT_LE(m->Interruptions, 1) << "one error box, role " << role;
        if (c.AtSumUp) {
            for (auto& [role, m] : game.Machines) EXPECT_EQ(m->Interruptions, 0) << "role " << role;
        }
        // "abort" goes out only when the server still has another client to tell.
        const quint64 aborts = (game.At(1).Session.BytesSent() - serverSentBefore) / 5;
        EXPECT_EQ(aborts, c.Three && c.Leaver != 1 && !c.AtSumUp ? 1u : 0u);
        EXPECT_EQ(LanInterruptedMessage(),
                  QStringLiteral("One of player has interrupted game!\n\rPress OK for exit to the main menu..."));
        if (c.Leaver != 1) { EXPECT_TRUE(game.At(1).Session.IsListening()) << "the listening socket stays open"; }
    }
}

TEST(LanSession, AClientLeavingBeforeTheStartFreesEverySeat) {
    for (bool three : {false, true}) {
        SCOPED_TRACE(three ? "three" : "two");
        LanGame game(three, 60);
        game.Join();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        int left = 0;
        game.At(1).Session.OnClientLeft = [&](int n) { left = n == -1 ? left + 1 : 100; };
        game.At(three ? 3 : 2).Session.Close();
        ASSERT_TRUE(PumpUntil([&] { return game.At(1).Session.SecondClient() == -1; }));
        EXPECT_EQ(left, 1);
        if (three) {
            // The first client had been told of three players: its game is called off.
            EXPECT_TRUE(PumpUntil([&] { return game.At(2).Interruptions == 1; }));
        }
        EXPECT_EQ(game.At(1).Interruptions, 0);
        // A newcomer takes the first seat.
        Machine late(QStringLiteral("Late"), 9);
        late.Session.Connect(QStringLiteral("127.0.0.1"), game.At(1).Session.ListeningPort());
        ASSERT_TRUE(PumpUntil([&] { return late.Session.LinkState() == 2; }));
        EXPECT_EQ(late.Session.Role(), 2);
        EXPECT_EQ(game.At(1).Session.SeatName(1), QStringLiteral("Late"));
        EXPECT_EQ(game.At(1).Session.SeatName(2), QStringLiteral("PC"));
    }
}

TEST(LanSession, JoinRequestsThatGetNoReply) {
    lantest::EnsureApp();
    Machine server(QStringLiteral("Server"), 1);
    ASSERT_TRUE(server.Session.Listen(0));
    const quint16 port = server.Session.ListeningPort();
    auto ask = [&](const QByteArray& request, bool expectReply, bool expectClosed) {
        SCOPED_TRACE(request.toStdString());
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(PumpUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        const quint64 before = server.Session.BytesReceived();
        socket.write(request);
        ASSERT_TRUE(PumpUntil([&] { return server.Session.BytesReceived() >= before + static_cast<quint64>(request.size()); }));
        PumpFor(50);
        EXPECT_EQ(socket.bytesAvailable() > 0, expectReply);
        if (expectReply) { EXPECT_TRUE(socket.readAll().startsWith("connect2+")); }
        EXPECT_EQ(socket.state() == QAbstractSocket::UnconnectedState, expectClosed);
        socket.abort();
        PumpFor(10);
    };
    ask("kav0525connect1Intrud", false, false);  // another game of the family
    ask("kav0220connect1Intrud", false, false);  // another cycle length
    ask("kav0225connect2Intrud", false, false);
    EXPECT_EQ(server.Session.SecondClient(), -1);
    {
        // A peer that does not pad a short name is seated with the name padded.
        QTcpSocket bob;
        bob.connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(PumpUntil([&] { return bob.state() == QAbstractSocket::ConnectedState; }));
        bob.write("kav0225connect1Bob");
        ASSERT_TRUE(PumpUntil([&] { return bob.bytesAvailable() >= LanSeatReplyLength; }));
        EXPECT_EQ(bob.read(LanSeatReplyLength), QByteArray("connect2+2ServerBob   PC    "));
        EXPECT_EQ(server.Session.SeatNameBytes(1), QByteArray("Bob   "));
        bob.abort();
        ASSERT_TRUE(PumpUntil([&] { return server.Session.SecondClient() == -1; }));
    }
    // Two seats, then a third client is turned away and its connection closed.
    QTcpSocket first, second;
    for (QTcpSocket* s : {&first, &second}) {
        s->connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(PumpUntil([&] { return s->state() == QAbstractSocket::ConnectedState; }));
        s->write(LanJoinRequest(QStringLiteral("Player")));
        ASSERT_TRUE(PumpUntil([&] { return s->bytesAvailable() >= LanSeatReplyLength; }));
    }
    EXPECT_EQ(second.read(LanSeatReplyLength), QByteArray("connect2+3ServerPlayerPlayer"));
    EXPECT_EQ(server.Session.SecondClient(), 1);
    ask(LanJoinRequest(QStringLiteral("Third")), false, true);
    EXPECT_EQ(server.Session.SecondClient(), 1);
}

// The server may deal the moment its player presses "Ok", before the client's
// window has made the game's engine: the deal waits in the session for it.
TEST(LanSession, ADealBeforeTheClientsEngineIsKeptForIt) {
    LanGame game(false, 5);
    Machine& server = game.At(1);
    Machine& client = game.At(2);
    ASSERT_TRUE(server.Session.Listen(0));
    client.Session.SetEngine(nullptr);
    client.Session.Connect(QStringLiteral("127.0.0.1"), server.Session.ListeningPort());
    ASSERT_TRUE(PumpUntil([&] { return client.Session.LinkState() == 2; }));
    server.StartGame();
    game.Settle();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(client.Session.FirstDealPending()) << "no engine yet to take the deal";
    client.StartGame();
    client.Session.DeliverHeld();
    EXPECT_FALSE(client.Session.FirstDealPending());
    std::string why;
    EXPECT_TRUE(game.Agree(&why)) << why;
    client.Session.DeliverHeld();  // nothing is handed over twice
    EXPECT_TRUE(game.Agree(&why)) << why;
}

TEST(LanSession, PortErrorsAreReported) {
    lantest::EnsureApp();
    Machine a(QStringLiteral("A"), 1), b(QStringLiteral("B"), 2);
    ASSERT_TRUE(a.Session.Listen(0));
    QString error;
    EXPECT_FALSE(b.Session.Listen(a.Session.ListeningPort(), &error)) << "the port is in use";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(b.Session.LinkState(), 0);
}

TEST(LanSession, AClientWithNoServerSeesNoGames) {
    lantest::EnsureApp();
    quint16 port = 0;
    {
        Machine probe(QStringLiteral("P"), 1);
        ASSERT_TRUE(probe.Session.Listen(0));
        port = probe.Session.ListeningPort();
    }  // nobody listens there any more
    Machine client(QStringLiteral("C"), 2);
    client.Session.Connect(QStringLiteral("127.0.0.1"), port);
    EXPECT_TRUE(client.Session.NoGames());
    PumpFor(100);
    EXPECT_TRUE(client.Session.NoGames());
    EXPECT_EQ(client.Interruptions, 0) << "no error box";
    EXPECT_FALSE(client.Session.IsConnected());
}

// Random bytes at every receiver in the middle of a game change nothing at the
// table, and the game goes on to its end with every machine in agreement.
TEST(LanSession, RandomBytesAtTheReceiversChangeNothing) {
    LanGame game(true, 77);
    game.Join();
    game.Deal();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    std::mt19937 noise(2024);
    auto snapshot = [&] {
        std::string s;
        for (auto& [role, m] : game.Machines) {
            const TTable& t = m->Engine.Table();
            s += std::to_string(t.RoundNo) + "/" + std::to_string(t.TurnState) + "/" + std::to_string(t.Deck.NextPosition) + ";";
            for (int seat = 1; seat <= 3; ++seat)
                s += std::to_string(t.Seat(seat).Count) + "," + std::to_string(t.Seat(seat).Bid) + "," +
                     std::to_string(t.Seat(seat).Score) + ";";
            const TableScreen& sc = m->Engine.Screen();
            s += std::to_string(sc.MainButton.Enabled) + std::to_string(sc.SecondButton.Enabled) + sc.MainButton.Caption + ";";
            for (int seat = 1; seat <= 3; ++seat) s += m->Session.SeatNameBytes(seat).toStdString();
        }
        return s;
    };
    int fuzzed = 0;
    game.Play(Wire::Direct, [&](int step) {
        if (step % 5 != 2) return true;
        const std::string before = snapshot();
        for (int round = 0; round < 20; ++round) {
            QByteArray bytes(static_cast<qsizetype>(1 + noise() % 200), '\0');
            for (char& b : bytes) {
                // Mostly the characters messages are made of, so the framing is tried hard.
                static const char Alphabet[] = "hbsakcei#n0123456789do";
                b = noise() % 2 ? Alphabet[noise() % (sizeof(Alphabet) - 1)] : static_cast<char>(noise() % 256);
            }
            const int target = static_cast<int>(noise() % 4);
            if (target < 2) game.At(1).Session.ReceiveFromConnection(target, bytes);
            else game.At(target).Session.ReceiveFromServer(bytes);
            ++fuzzed;
        }
        EXPECT_EQ(snapshot(), before) << "step " << step;
        return !::testing::Test::HasFailure();
    });
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_GT(fuzzed, 100);
    game.SumUp();
}

}  // namespace
}  // namespace pelko
