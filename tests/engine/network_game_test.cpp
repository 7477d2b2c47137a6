// Whole LAN games in memory: every machine runs its own engine and they talk only
// through their announcers, delivered the way the connections deliver them (a
// client reaches the other client through the server's relay).
#include <deque>
#include <map>
#include <memory>

#include "engine_test_support.h"
#include "messages.h"
#include "seating.h"

namespace pelko {
namespace {

class LanGameEnd final : public GameEndSteps {
public:
    std::optional<OnlineGameRecord> UpdateOnlineRecord(const TPlayer&, std::int32_t) override { return std::nullopt; }
    void WriteHistoryEntry(const HistoryEntryStep& entry) override { History = entry; }
    void PostStatistics(const StatisticsStep& post) override { Statistics = post; ++Posts; }
    void StoreClubLine(const ClubLineStep& step) override { Club = step; }
    void CloseConnections() override { Closed = true; }
    void ShowCycleAward(const CycleAwardStep&) override {}
    void OfferWorldTopTen(std::int32_t) override { ++TopTenOffers; }
    void PostOnlineCycle(std::int32_t) override {}
    void RemoveClubMember(int, bool) override { ++Removals; }
    void ReturnToMenu() override { ++Returns; }
    HistoryEntryStep History;
    StatisticsStep Statistics;
    ClubLineStep Club;
    int Posts = 0;
    int TopTenOffers = 0;
    bool Closed = false;
    int Removals = 0;
    int Returns = 0;
};

struct Sent {
    int From;
    int To;
    std::string Text;
};

class LanTable;

class Link final : public Announcer {
public:
    Link(LanTable& table, int role) : Table_(table), Role_(role) {}
    void SendState(int toRole, std::string_view message) override;
    void SendDeal(int toRole, std::string_view message) override;
    void RequestNextDeal() override;

private:
    LanTable& Table_;
    int Role_;
};

struct Machine {
    Machine(LanTable& table, int role, std::uint64_t seed) : Random(seed), Wire(table, role), Engine(View, Random, Words), Role(role) {}
    test::RecordingView View;
    SeededRandom Random;
    EnglishWords Words;
    LanGameEnd End;
    Link Wire;
    pelko::Engine Engine;
    int Role;
};

class LanTable {
public:
    LanTable(bool threePersons, std::uint64_t seed, bool tournament = false)
        : ThreePersons(threePersons), Tournament(tournament), Dealer(seed) {
        const char* names[4] = {"", "Serv", "Cli2", "Cli3"};
        for (int role = 1; role <= (threePersons ? 3 : 2); ++role) {
            auto m = std::make_unique<Machine>(*this, role, seed + static_cast<std::uint64_t>(role));
            NetworkSetup setup;
            setup.Role = tournament ? 0 : role;
            setup.ThreePersons = threePersons;
            // At a tournament table the machines are keyed by the ring role their place plays.
            if (tournament)
                for (int place = 1; place <= 3; ++place)
                    if (RingRoleOfPosition(place) == role) setup.TournamentPosition = place;
            m->Engine.SetNetwork(setup);
            m->Engine.SetAnnouncer(&m->Wire);
            m->Engine.SetGameEndSteps(&m->End);
            TPlayer player;
            player.Name = names[role];
            m->Engine.SetPlayer(player);
            const int next = NextRole(role), previous = PreviousRole(role);
            m->Engine.SetSeatNames(next == 3 && !threePersons ? "PC" : names[next],
                                   previous == 3 && !threePersons ? "PC" : names[previous]);
            Machines[role] = std::move(m);
        }
        TRuleOptions options;
        options.ShortGame = true;
        options.RepeatedPrizes = true;
        options.FineBurned = true;
        Machines[1]->Engine.SetRuleOptions(options);
    }

    // The tournament server deals to every place.
    void Deal(bool continueGame) {
        TDeck deck;
        std::vector<int> numbers(36);
        for (int i = 0; i < 36; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
        for (int i = 35; i > 0; --i) std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(Dealer.Uniform(i + 1))]);
        for (int i = 1; i <= 36; ++i) deck.Cards[static_cast<std::size_t>(i)] = CardFromNumber(numbers[static_cast<std::size_t>(i - 1)]);
        for (auto& [role, machine] : Machines) machine->Engine.StartDealtRound(deck, TRuleOptions{true, true, true}, continueGame);
    }

    void Send(int from, int to, std::string_view text) {
        Log.push_back({from, to, std::string(text)});
        Queue.push_back({from, to, std::string(text)});
    }

    // Delivers everything sent so far, and whatever that causes, in order.
    void Pump() {
        while (!Queue.empty()) {
            const Sent s = Queue.front();
            Queue.pop_front();
            // A client's texts all travel to the server; the tournament server
            // routes by the addressee's place.
            int target = s.From == 1 ? s.To : 1;
            if (Tournament) {
                target = RingRoleOfPosition(s.To);
                EXPECT_EQ(s.Text.back(), '0' + s.To) << "the mark names the addressee's place";
            }
            ASSERT_TRUE(Machines.count(target)) << "sent to a machine that is not there: " << s.Text;
            test::ReceiveText(Machines[target]->Engine, &Machines[target]->Wire, s.Text);
        }
    }

    void Start() {
        if (Tournament) {
            Deal(false);
            Pump();
            return;
        }
        for (int role = 3; role >= 1; --role)
            if (Machines.count(role)) Machines[role]->Engine.StartGame();
        Pump();
    }

    pelko::Engine& At(int role) { return Machines[role]->Engine; }

    // Every machine holds the same table in its own seat numbering.
    void ExpectAgreement(const std::string& when) {
        const TTable& ref = At(1).Table();
        for (auto& [role, machine] : Machines) {
            const TTable& t = machine->Engine.Table();
            const std::string where = when + ", machine of role " + std::to_string(role);
            EXPECT_EQ(t.RoundNo, ref.RoundNo) << where;
            EXPECT_EQ(t.Deck.NextPosition, ref.Deck.NextPosition) << where;
            EXPECT_EQ(t.FirstSeat, SeatHere(ref.FirstSeat, role)) << where;
            EXPECT_EQ(t.TurnState, StateHere(ref.TurnState, role)) << where;
            EXPECT_EQ(t.RoundsPerGame, ref.RoundsPerGame) << where;
            for (int s = 1; s <= 3; ++s) {
                const TSeat& mine = t.Seat(s);
                const TSeat& theirs = ref.Seat(SeatOfRole(RoleOfSeat(s, role), 1));
                const std::string seat = where + ", seat " + std::to_string(s);
                EXPECT_EQ(mine.Count, theirs.Count) << seat;
                for (int c = 1; c <= mine.Count; ++c) EXPECT_EQ(mine.Cards[c], theirs.Cards[c]) << seat << " card " << c;
                EXPECT_EQ(mine.Total, theirs.Total) << seat;
                EXPECT_EQ(mine.Outcome, theirs.Outcome) << seat;
                EXPECT_EQ(mine.Bid, theirs.Bid) << seat;
                EXPECT_EQ(mine.Score, theirs.Score) << seat;
                EXPECT_EQ(mine.Wins, theirs.Wins) << seat;
                EXPECT_EQ(mine.DealResult, theirs.DealResult) << seat;
                EXPECT_EQ(mine.GameResult, theirs.GameResult) << seat;
            }
        }
    }

    // The machines whose player can press something now.
    std::vector<int> Actors() {
        std::vector<int> roles;
        for (auto& [role, machine] : Machines) {
            const TableScreen& s = machine->Engine.Screen();
            if (machine->Engine.Table().TableActive &&
                (s.MainButton.Enabled || s.SecondButton.Enabled || (s.ThirdButton.Enabled && s.ThirdButton.Visible)))
                roles.push_back(role);
        }
        return roles;
    }

    // One move of the player of `role`, chosen at random among the legal ones.
    void Act(int role, SeededRandom& choice) {
        pelko::Engine& e = At(role);
        const TTable& t = e.Table();
        if (t.Phase == 1) return e.MainButtonClick();
        switch (t.TurnState) {
        case 3: {
            const int bid = choice.Uniform(3) + 1;
            if (bid == 1) e.MainButtonClick();
            else if (bid == 2) e.SecondButtonClick();
            else e.ThirdButtonClick();
            return;
        }
        case 13:
            if (e.Screen().MainButton.Enabled && choice.Uniform(2) == 1) e.MainButtonClick();
            else e.SecondButtonClick();
            return;
        case 14:
            Openers[t.RoundNo] = role;
            return e.MainButtonClick();
        default: return e.MainButtonClick();
        }
    }

    // Plays until every machine waits for "To sum up of game"; returns the steps taken.
    int PlayGame(SeededRandom& choice) {
        int steps = 0;
        for (; steps < 5000; ++steps) {
            bool allAtEnd = true;
            for (auto& [role, machine] : Machines) allAtEnd = allAtEnd && machine->Engine.Table().TurnState == 17;
            if (allAtEnd) break;
            const std::vector<int> actors = Actors();
            if (actors.size() != 1) {
                ADD_FAILURE() << "round " << int(At(1).Table().RoundNo) << " state " << int(At(1).Table().TurnState)
                              << ": " << actors.size() << " machines may act";
                break;
            }
            Act(actors[0], choice);
            Pump();
            ExpectAgreement("round " + std::to_string(At(1).Table().RoundNo) + " step " + std::to_string(steps));
            if (::testing::Test::HasFailure()) break;
        }
        return steps;
    }

    bool ThreePersons;
    bool Tournament;
    SeededRandom Dealer;
    std::map<int, std::unique_ptr<Machine>> Machines;
    std::deque<Sent> Queue;
    std::vector<Sent> Log;
    std::map<int, int> Openers;  // round -> role that opened the cards

private:
    static int SeatHere(int referenceSeat, int role) { return SeatOfRole(RoleOfSeat(referenceSeat, 1), role); }
    static int StateHere(int referenceState, int role) {
        if (referenceState >= 1 && referenceState <= 3) return SeatHere(referenceState, role);
        if (referenceState >= 11 && referenceState <= 13) return 10 + SeatHere(referenceState - 10, role);
        return referenceState;
    }
};

void Link::SendState(int toRole, std::string_view message) { Table_.Send(Role_, toRole, message); }
void Link::SendDeal(int toRole, std::string_view message) { Table_.Send(Role_, toRole, message); }
void Link::RequestNextDeal() {
    EXPECT_EQ(Role_, RingRoleOfPosition(1)) << "only table place 1 asks for the next deal";
    Table_.Deal(true);
}

void FinishEverywhere(LanTable& lan) {
    // Every machine ran the first settlement exactly once per round.
    for (auto& [role, machine] : lan.Machines) EXPECT_EQ(machine->View.PlatesWithPlace, 3 * 9) << "role " << role;
    for (auto& [role, machine] : lan.Machines) {
        machine->Engine.MainButtonClick();  // "To sum up of game"
        EXPECT_EQ(machine->Engine.Table().TurnState, 20) << "role " << role;
    }
    lan.ExpectAgreement("summed up");
    for (auto& [role, machine] : lan.Machines) {
        machine->Engine.SecondButtonClick();  // "Exit to menu"
        EXPECT_TRUE(machine->End.Closed);
        EXPECT_EQ(machine->End.History.Kind, HistoryKindNetwork);
        EXPECT_EQ(machine->End.Club.NetworkGame, true);
        EXPECT_EQ(machine->End.TopTenOffers, 0);
        EXPECT_EQ(machine->End.Posts, role == 1 ? 1 : 0) << "only the server posts a network game";
        if (role == 1) {
            EXPECT_EQ(machine->End.Statistics.NetworkGames, 1);
        }
    }
}

TEST(LanGame, ThreeHumansPlayAShortGame) {
    for (std::uint64_t seed : {11u, 12u}) {
        LanTable lan(true, seed);
        SeededRandom choice(seed * 7);
        lan.Start();
        lan.ExpectAgreement("after the first deal");
        EXPECT_TRUE(lan.At(2).Table().Deck.Cards == lan.At(1).Table().Deck.Cards);
        EXPECT_TRUE(lan.At(3).Options().ShortGame && lan.At(3).Options().FineBurned && lan.At(3).Options().RepeatedPrizes);
        lan.PlayGame(choice);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed;
        EXPECT_EQ(lan.At(1).Table().RoundNo, 9);
        // The human of the first seat opens the cards: role 2, 3, 1 in rounds 1, 2, 3.
        for (int round = 1; round <= 9; ++round) EXPECT_EQ(lan.Openers[round], (round % 3 == 1) ? 2 : (round % 3 == 2) ? 3 : 1);
        FinishEverywhere(lan);
        EXPECT_EQ(lan.Machines[1]->End.History.Names, "Serv/Cli2/Cli3");
        EXPECT_EQ(lan.Machines[2]->End.History.Names, "Cli2/Cli3/Serv");
        // Every state message is 19 bytes with a mark the receiver accepts.
        for (const Sent& s : lan.Log) {
            if (s.Text[0] != 'h') continue;
            if (s.From == 1 && s.Text[1] != '1') {  // relayed by the server unchanged
                EXPECT_EQ(s.Text[18], '3');
                EXPECT_EQ(s.To, s.Text[1] == '2' ? 3 : 2);
                continue;
            }
            ASSERT_EQ(s.Text.size(), 19u) << s.Text;
            EXPECT_EQ(s.Text[1], '0' + s.From);
            EXPECT_EQ(s.Text[18], RoutingMark(s.From, s.To == NextRole(s.From)));
        }
    }
}

// A slow relay may bring a round's result after the next deal: the machine that gets
// it late leaves it alone instead of settling the round again and stalling the game.
TEST(LanGame, AMessageFromARoundThatIsOverIsLeftAlone) {
    LanTable lan(true, 11);
    SeededRandom choice(77);
    lan.Start();
    for (int steps = 0; steps < 2000 && lan.At(1).Table().RoundNo < 2; ++steps) {
        const std::vector<int> actors = lan.Actors();
        ASSERT_EQ(actors.size(), 1u);
        lan.Act(actors[0], choice);
        lan.Pump();
    }
    ASSERT_EQ(lan.At(1).Table().RoundNo, 2);
    lan.ExpectAgreement("after the second deal");
    const Sent* late = nullptr;
    for (const Sent& s : lan.Log) {
        const std::optional<StateBody> body = s.Text[0] == 'h' ? ParseStateBody(s.Text) : std::nullopt;
        if (body && body->Settlement == '2') late = &s;
    }
    ASSERT_NE(late, nullptr) << "the first round's result was announced";
    const int target = late->From == 1 ? late->To : 1;
    const TTable before = lan.At(target).Table();
    test::ReceiveText(lan.At(target), nullptr, late->Text);
    const TTable& after = lan.At(target).Table();
    EXPECT_EQ(after.TurnState, before.TurnState);
    EXPECT_EQ(after.Phase, before.Phase);
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(after.Seat(seat).Score, before.Seat(seat).Score) << seat;
        EXPECT_EQ(after.Seat(seat).DealResult, before.Seat(seat).DealResult) << seat;
    }
    lan.ExpectAgreement("after the late message");
    lan.PlayGame(choice);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_EQ(lan.At(1).Table().RoundNo, 9);
}

TEST(LanGame, TwoHumansAndTheComputerSeat) {
    for (std::uint64_t seed : {21u, 22u, 23u}) {
        LanTable lan(false, seed);
        SeededRandom choice(seed * 5);
        lan.Start();
        lan.PlayGame(choice);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed;
        EXPECT_EQ(lan.At(1).Table().RoundNo, 9);
        // Rounds 1, 4, 7: the client's human is first and opens. Rounds 2, 5, 8: the
        // computer acts first and the server opens. Rounds 3, 6, 9: the computer draws
        // last and the client, which plays it, opens.
        for (int round = 1; round <= 9; ++round) EXPECT_EQ(lan.Openers[round], round % 3 == 2 ? 1 : 2) << "round " << round;
        FinishEverywhere(lan);
        EXPECT_EQ(lan.Machines[1]->End.History.Names, "Serv/Cli2/PC");
        // Nothing is ever sent to the computer seat's role, and the computer seat acted.
        for (const Sent& s : lan.Log) EXPECT_NE(s.To, 3) << s.Text;
        int computerBids = 0;
        for (const Sent& s : lan.Log)
            if (s.Text[0] == 'h' && ((s.From == 2 && s.Text[8] >= '1' && s.Text[8] <= '3') ||
                                     (s.From == 1 && s.Text[8] >= '1' && s.Text[8] <= '3')))
                ++computerBids;
        EXPECT_GE(computerBids, 9);
    }
}

TEST(LanGame, AnotherMachineLeavingAbandonsTheGameWithoutTheClubRule) {
    LanTable lan(false, 31);
    // A club member at place 2 on the server.
    TPlayer member;
    member.Kind = 2;
    member.Name = "Serv";
    lan.At(1).SetPlayer(member);
    lan.Start();
    lan.At(2).MainButtonClick();  // the client's seat begins the first round
    lan.Pump();
    lan.Machines[1]->View.Take();
    const std::uint8_t state = lan.At(1).Table().TurnState;
    lan.At(1).AbandonNetworkGame();
    EXPECT_FALSE(lan.At(1).Table().TableActive);
    EXPECT_FALSE(lan.At(1).Screen().ThirdButton.Visible);
    EXPECT_FALSE(lan.Machines[1]->View.Tick);
    EXPECT_EQ(lan.Machines[1]->View.Take(), std::vector<std::string>{"clear table"});
    // Nothing of the hand-over: the place is kept, nothing is closed or posted.
    const LanGameEnd& end = lan.Machines[1]->End;
    EXPECT_EQ(end.Removals, 0);
    EXPECT_EQ(end.Returns, 0);
    EXPECT_FALSE(end.Closed);
    EXPECT_EQ(end.Posts, 0);
    // A late message from the machine that left changes nothing.
    test::ReceiveText(lan.At(1), &lan.Machines[1]->Wire, "hiiiii#a#i#iiii121");
    EXPECT_EQ(lan.At(1).Table().TurnState, state);
    EXPECT_TRUE(lan.Machines[1]->View.Take().empty());
    // Leaving by oneself does take the place.
    lan.At(2).SetPlayer(member);
    lan.At(2).LeaveTable();
    EXPECT_EQ(lan.Machines[2]->End.Removals, 1);
}

TEST(LanGame, TournamentTableUsesTheSamePaths) {
    LanTable lan(true, 41, true);
    SeededRandom choice(8);
    lan.Start();
    lan.ExpectAgreement("after the first deal");
    lan.PlayGame(choice);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_EQ(lan.At(1).Table().RoundNo, 9);
    // Place 2 (ring role 3) acts first and opens in round 1, place 3 in round 2, place 1 in round 3.
    for (int round = 1; round <= 9; ++round)
        EXPECT_EQ(lan.Openers[round], round % 3 == 1 ? 3 : round % 3 == 2 ? 1 : 2) << "round " << round;
    // Only place 1 may sum up.
    EXPECT_TRUE(lan.At(2).Screen().MainButton.Enabled);
    EXPECT_FALSE(lan.At(1).Screen().MainButton.Enabled);
    EXPECT_FALSE(lan.At(3).Screen().MainButton.Enabled);
}

TEST(LanGame, MessagesCarryTheStoredBodies) {
    LanTable lan(false, 31);
    SeededRandom choice(3);
    lan.Start();
    lan.PlayGame(choice);
    std::map<std::string, int> bodies;
    for (const Sent& s : lan.Log)
        if (s.Text[0] == 'h') ++bodies[s.Text.substr(2, 16)];
    // The computer seat bids first on the server (round 2): seat 1 decision, state 2 at the client.
    int seatOneDecisions = 0;
    for (const char* c : {"1", "2", "3"}) seatOneDecisions += bodies[std::string("iiiii#") + c + "#i#iiii02"];
    EXPECT_GE(seatOneDecisions, 3);
    // The client's human is next to bid: all three buttons.
    int seatTwoDecisions = 0;
    for (const char* c : {"1", "2", "3"}) seatTwoDecisions += bodies[std::string("eee2i#i#") + c + "#iiii03"];
    EXPECT_GE(seatTwoDecisions, 3);
    EXPECT_GE(bodies["eii5i#n#n#ni2i14"], 1);  // the client reveals the computer seat to the server
    EXPECT_GE(bodies["iiiii#i#i#i2iiii"] + bodies["iiiii#i#i#i1iiii"], 1);  // cards taken
    EXPECT_EQ(bodies["eii8i#i#i#iii216"] + bodies["iii8i#i#i#iii216"] + bodies["eii7i#i#i#iii217"], 9);
}

}  // namespace
}  // namespace pelko
