// A game against the computer driven through the buttons and the tick.
#include <algorithm>

#include "engine_test_support.h"

namespace pelko {
namespace {

using test::DeckStartingWith;

// Records the hand-over steps in the order they run.
class RecordingGameEnd final : public GameEndSteps, public PlayerRecords {
public:
    std::optional<OnlineGameRecord> UpdateOnlineRecord(const TPlayer&, std::int32_t) override {
        Steps.push_back("online record");
        return std::nullopt;
    }
    void WriteHistoryEntry(const HistoryEntryStep& entry) override {
        Steps.push_back("history");
        History = entry;
    }
    void PostStatistics(const StatisticsStep& post) override {
        Steps.push_back("statistics");
        Statistics = post;
    }
    void StoreClubLine(const ClubLineStep& step) override {
        Steps.push_back("club line");
        Club = step;
    }
    void CloseConnections() override { Steps.push_back("close connections"); }
    void ShowCycleAward(const CycleAwardStep&) override { Steps.push_back("cycle award"); }
    void OfferWorldTopTen(std::int32_t) override { Steps.push_back("world top ten"); }
    void PostOnlineCycle(std::int32_t) override { Steps.push_back("online cycle"); }
    void RemoveClubMember(int place, bool) override { Steps.push_back("remove member " + std::to_string(place)); }
    void ReturnToMenu() override { Steps.push_back("menu"); }
    // Only place 2 holds a member line (Anna, 24 games, total 730). A player of Kind 2 therefore
    // loads as a member on game 25, and every other place reads as free.
    std::optional<std::string> MemberLine(int place, bool) override {
        if (place != 2) return std::nullopt;
        return MemberTwo;
    }

    std::vector<std::string> Steps;
    HistoryEntryStep History;
    StatisticsStep Statistics;
    ClubLineStep Club;
    std::string MemberTwo = BuildClubLine("Anna", 1.5, 24, 730, "331332333266266");
};

class LocalGame : public ::testing::Test {
protected:
    // One object serves as both the hand-over steps and the player records, so a test reads the
    // steps and supplies member lines from the same place.
    LocalGame() : engine(view, random, words) {
        engine.SetGameEndSteps(&end);
        engine.SetPlayerRecords(&end);
        TPlayer player;
        player.Name = "Tester";
        engine.SetPlayer(player);
    }

    // One step of a seat-3 player who always passes and always stops.
    void Step() {
        const TTable& t = engine.Table();
        // Phase 1 is the pause before a round, left only through the main button.
        if (t.Phase == 1) return engine.MainButtonClick();
        // States 1, 2, 11 and 12 are computer turns. State 3 is the human's bid, where the third
        // button passes. State 13 is the human's draw, where the second button stops. Every other
        // state waits on the main button.
        switch (t.TurnState) {
        case 1: case 2: case 11: case 12: return engine.ComputerTick();
        case 3: return engine.ThirdButtonClick();
        case 13: return engine.SecondButtonClick();
        default: return engine.MainButtonClick();
        }
    }
    void StepUntilState(int state) {
        // The 200-step cap stops a stuck state from looping forever, and the assert then reports
        // the state actually reached.
        for (int i = 0; i < 200 && engine.Table().TurnState != state; ++i) Step();
        ASSERT_EQ(engine.Table().TurnState, state);
    }
    const ActionButton& Main() const { return engine.Screen().MainButton; }
    const ActionButton& Second() const { return engine.Screen().SecondButton; }
    const ActionButton& Third() const { return engine.Screen().ThirdButton; }
    // Captions are indexed by seat number, 1 to 3.
    const SpeechCaption& Caption(int seat) const { return engine.Screen().Captions[static_cast<std::size_t>(seat)]; }

    test::RecordingView view;
    test::ScriptedRandom random{{0}};  // every coin r = 1
    EnglishWords words;
    RecordingGameEnd end;
    // Members are built in declaration order, so view, random, words and end exist before the
    // engine's constructor and setters use them.
    Engine engine;
};

TEST_F(LocalGame, FirstSeatOneHumanBidsLastAndStartsTheDrawing) {
    // Seat 1: 17, seat 2: 18, seat 3: 15, then a ten for seat 3.
    engine.StackDecks(DeckStartingWith({"1ч", "7п", "1б", "8п", "9ч", "6п", "1к"}));
    // StartGame leaves the table in phase 1, with only the main button offering the round.
    engine.StartGame();
    EXPECT_EQ(engine.Table().RoundNo, 1);
    EXPECT_EQ(engine.Table().FirstSeat, 1);
    EXPECT_EQ(Main().Caption, "To Begin of Round");
    EXPECT_TRUE(Main().Enabled);
    EXPECT_EQ(view.Sounds, std::vector<std::string>{"WTasoKo"});
    EXPECT_EQ(engine.Screen().Panel.Hint, "Game: 1 / 25");

    engine.ThirdButtonClick();  // disabled: nothing happens
    EXPECT_EQ(engine.Table().Phase, 1);
    engine.MainButtonClick();
    EXPECT_EQ(engine.Table().Phase, 2);
    // Entering phase 2 starts the tick that drives the computer seats.
    EXPECT_TRUE(view.Tick);
    EXPECT_FALSE(Main().Enabled);

    engine.ComputerTick();  // seat 1 bids on 17: Pass
    EXPECT_EQ(engine.Table().Seat(1).Bid, BidPass);
    EXPECT_EQ(Caption(1).Text, "Pass");
    EXPECT_EQ(Caption(1).Colour, 'g');
    engine.ComputerTick();  // seat 2 on 18 with r = 1: "I`ll be I, II"
    EXPECT_EQ(engine.Table().Seat(2).Bid, BidFirstSecond);
    // State 3 is the human's bid, with all three bid buttons offered.
    EXPECT_EQ(engine.Table().TurnState, 3);
    EXPECT_TRUE(Main().Enabled && Second().Enabled && Third().Enabled);

    view.Take();
    engine.SecondButtonClick();  // the human bids last
    EXPECT_EQ(engine.Table().Seat(3).Bid, BidFirstSecond);
    EXPECT_EQ(engine.Table().TurnState, 4);
    EXPECT_EQ(Main().Caption, "Ok");
    EXPECT_TRUE(Main().Enabled);
    EXPECT_FALSE(Second().Enabled || Third().Enabled);
    EXPECT_EQ(view.Sounds, std::vector<std::string>{"WDiPlay"});
    // The plate shows the bid as its number, and FirstSecond is 2.
    EXPECT_EQ(engine.Screen().Plates[3].Bid, 2);

    engine.MainButtonClick();  // start of drawing: seat 1 first
    EXPECT_EQ(engine.Table().TurnState, 11);
    EXPECT_EQ(Main().Caption, "Take Card...");
    EXPECT_EQ(Second().Caption, "That`s All");
    engine.ComputerTick();  // 17: stops
    EXPECT_EQ(Caption(1).Text, "That`s All");
    engine.ComputerTick();  // 18: stops
    // Once both computer seats stop, state 13 gives seat 3 the draw with Take Card and That`s All
    // enabled, and its caption shows the total 15 in blue.
    EXPECT_EQ(engine.Table().TurnState, 13);
    EXPECT_TRUE(Main().Enabled && Second().Enabled);
    EXPECT_EQ(Caption(3).Text, "15");
    EXPECT_EQ(Caption(3).Colour, 'b');
}

TEST_F(LocalGame, HumanOnTwentyOrMoreMayOnlyStop) {
    // Each opening gives seat 3 twenty or more before it draws, so at state 13 only That`s All is
    // offered.
    const std::vector<std::vector<std::string>> openings = {{"1ч", "1п"}, {"Тч", "1п"}, {"Тч", "Тп"}};
    for (const auto& opening : openings) {
        Engine e(view, random, words);
        e.StackDecks(DeckStartingWith({"1б", "7п", "1к", "8п", opening[0], opening[1]}));
        e.StartGame();
        // The loop passes at the human's bid and confirms at state 4, capped at 20 steps.
        for (int i = 0; i < 20 && e.Table().TurnState != 13; ++i) {
            if (e.Table().Phase == 1 || e.Table().TurnState == 4) e.MainButtonClick();
            else if (e.Table().TurnState == 3) e.ThirdButtonClick();
            else e.ComputerTick();
        }
        ASSERT_EQ(e.Table().TurnState, 13) << opening[0] << opening[1];
        EXPECT_FALSE(e.Screen().MainButton.Enabled) << opening[0] << opening[1];
        EXPECT_TRUE(e.Screen().SecondButton.Enabled);
        // The count is kept to show that the disabled main button adds no card.
        const std::uint8_t count = e.Table().Seat(3).Count;
        e.MainButtonClick();  // disabled: no card
        EXPECT_EQ(e.Table().Seat(3).Count, count);
    }
}

TEST_F(LocalGame, HumanBurnsAndTheHandsOpenInActingOrder) {
    // Seat 1: 15 then a ten (burnt, 25); seat 2: 18; seat 3: 15, then an ace (26).
    engine.StackDecks(DeckStartingWith({"9б", "6к", "1б", "8п", "9ч", "6п", "1к", "Тк"}));
    engine.StartGame();
    // The fixture passes at the bid, so the drawing opens with seat 1 on 15.
    StepUntilState(11);
    engine.ComputerTick();  // seat 1 takes the ten
    EXPECT_EQ(engine.Table().Seat(1).Total, 25);
    EXPECT_EQ(engine.Table().Seat(1).Outcome, OutcomePlain);  // scored at its next decision
    engine.ComputerTick();  // burnt: says "That`s All"; nothing shows the burn yet
    EXPECT_EQ(engine.Table().Seat(1).Outcome, OutcomeBurnt);
    EXPECT_EQ(Caption(1).Text, "That`s All");
    // State 12 is seat 2's draw, and the burn appears only when the hands open.
    EXPECT_EQ(engine.Table().TurnState, 12);
    engine.ComputerTick();
    ASSERT_EQ(engine.Table().TurnState, 13);

    view.Take();
    engine.MainButtonClick();  // the ace
    EXPECT_EQ(engine.Table().Seat(3).Total, 26);
    EXPECT_EQ(engine.Table().Seat(3).Outcome, OutcomeBurnt);
    EXPECT_EQ(Caption(3).Text, "You Wear Out:  26");
    EXPECT_EQ(Caption(3).Colour, 'r');
    // Drawing the card and burning each play a sound, in that order.
    EXPECT_EQ(view.Sounds, (std::vector<std::string>{"WHodsDo", "WKoloNo"}));
    EXPECT_FALSE(Main().Enabled);
    EXPECT_TRUE(Second().Enabled);  // the turn goes on until "That`s All"

    engine.SecondButtonClick();
    EXPECT_EQ(engine.Table().TurnState, 14);
    EXPECT_EQ(Main().Caption, "Open Cards");
    ASSERT_TRUE(Main().Enabled);

    view.Take();
    // Opening names all three seats first. It then turns up each hand in acting order with its
    // caption, sound and a pause of 200: burnt hands in red with the total, a standing hand in
    // blue.
    engine.MainButtonClick();
    const std::vector<std::string> expected = {
        "say 1 y PC", "say 2 y PC", "say 3 y Tester",
        "hand 1 up", "say 1 r I Wore Out:  25", "sound WKoloNo", "pause 200",
        "hand 2 up", "say 2 b 18", "sound WDing_1", "pause 200",
        "hand 3 up", "say 3 r I Wore Out:  26", "sound WKoloNo", "pause 200",
    };
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(engine.Table().TurnState, 15);
    EXPECT_EQ(Main().Caption, "The result of a Round");
    // Seat 2 first; seat 1 (acted first) before seat 3 among the burnt.
    EXPECT_EQ(engine.Screen().Plates[2].Place, 1);
    EXPECT_EQ(engine.Screen().Plates[1].Place, 2);
    EXPECT_EQ(engine.Screen().Plates[3].Place, 3);
    EXPECT_EQ(engine.Table().Seat(3).Score, 0);  // the scores move only with the result
    engine.MainButtonClick();
    EXPECT_EQ(engine.Table().TurnState, 16);
    EXPECT_EQ(Main().Caption, "Next Round");
    // Scores start at 0 and only the result step adds the deal result, so after round one each
    // Score equals its DealResult.
    EXPECT_EQ(engine.Table().Seat(2).Score, engine.Table().Seat(2).DealResult);
    EXPECT_EQ(engine.Screen().Plates[2].Place, PlateClear);
}

TEST_F(LocalGame, FirstSeatThreeBidsAtOnce) {
    engine.StartGame();
    // The first seat moves one place per round (1, then 2), so round 3 starts at seat 3, the
    // human.
    StepUntilState(16);
    engine.MainButtonClick();
    StepUntilState(16);
    engine.MainButtonClick();
    ASSERT_EQ(engine.Table().RoundNo, 3);
    EXPECT_EQ(engine.Table().FirstSeat, 3);
    engine.MainButtonClick();  // "To Begin of Round"
    // Seat 3 bids first, so the bid buttons open at once with no computer turn before them.
    EXPECT_EQ(engine.Table().TurnState, 3);
    EXPECT_TRUE(Main().Enabled && Second().Enabled && Third().Enabled);
    engine.MainButtonClick();  // "I`ll be I"
    // After the human bids I, the two computer seats bid on the tick and the round waits at state
    // 4.
    EXPECT_EQ(engine.Table().TurnState, 1);
    EXPECT_FALSE(Main().Enabled);
    engine.ComputerTick();
    engine.ComputerTick();
    EXPECT_EQ(engine.Table().TurnState, 4);
    EXPECT_EQ(Main().Caption, "OK");
    EXPECT_TRUE(Main().Enabled);
}

TEST_F(LocalGame, ShortGameSumsUpAfterNineRoundsAndHandsOver) {
    TRuleOptions options;
    options.ShortGame = true;
    engine.SetRuleOptions(options);
    engine.StartGame();
    // A short game has nine rounds. The first eight end at state 16 and the ninth at 17, the game
    // sum-up.
    for (int round = 1; round <= 8; ++round) {
        StepUntilState(16);
        engine.MainButtonClick();
    }
    StepUntilState(17);
    EXPECT_EQ(engine.Table().RoundNo, 9);
    EXPECT_EQ(Main().Caption, "To sum up of game");
    const std::int32_t result = engine.Table().Seat(3).GameResult;
    // TotalAfter equals the result alone, so the new player's total before is 0.
    EXPECT_EQ(engine.Player().TotalAfter, result);

    view.Take();
    engine.MainButtonClick();
    EXPECT_EQ(engine.Table().TurnState, 20);
    EXPECT_TRUE(engine.Table().GameOver && engine.Table().GameFinished);
    EXPECT_EQ(Second().Caption, "Exit to menu");
    EXPECT_TRUE(Second().Enabled);
    // The closing sound depends only on the sign of the result, and 0 counts as good.
    EXPECT_EQ(view.Sounds, std::vector<std::string>{result < 0 ? "WKoBads (no wait)" : "WKoGood (no wait)"});
    EXPECT_EQ(engine.Screen().Plates[3].Score, result);
    EXPECT_TRUE(engine.Screen().Plates[3].SignedDisplay);
    // The score information appears once, for game 1, with the current score equal to the result.
    EXPECT_EQ(view.ScoreInfoShown, 1);
    EXPECT_EQ(view.ScoreInfo.Count_KonAll, "1");
    EXPECT_EQ(view.ScoreInfo.Count_ScoCur, std::to_string(result));

    // Exit runs the hand-over. A new player has no club place (OldPlace 0), no cycle end and no
    // online-record step.
    engine.SecondButtonClick();
    EXPECT_FALSE(Third().Visible);
    std::vector<std::string> expected = {"history", "statistics", "club line", "menu"};
    EXPECT_EQ(end.Steps, expected);
    EXPECT_EQ(end.History.Names, "Tester");
    EXPECT_EQ(end.History.Kind, HistoryKindComputer);
    EXPECT_EQ(end.History.Result, result);
    EXPECT_EQ(end.Statistics.GamesPlayed, 1);
    EXPECT_EQ(end.Statistics.AmountWon - end.Statistics.AmountLost, result);
    EXPECT_EQ(end.Club.OldPlace, 0);
    EXPECT_FALSE(end.Club.CycleEnded);
    const auto line = ParseClubLine(end.Club.Line);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Games, 1);
    EXPECT_EQ(line->Total, result);
    // The stored rating is the first-game rating: result / 50, held at ±99.99.
    EXPECT_DOUBLE_EQ(line->Rating, LocalRating("  0", 1, result, 0.0));
    EXPECT_FALSE(engine.Table().TableActive);
}

TEST_F(LocalGame, TwentyFifthGameOfAMemberEndsTheCycle) {
    TPlayer member;
    member.Kind = 2;
    // Kind 2 makes MemberLine(2) load Anna with 24 games played, so this is game 25, the last of
    // the cycle.
    engine.SetPlayer(member);
    TRuleOptions options;
    options.ShortGame = true;
    engine.SetRuleOptions(options);
    engine.StartGame();
    EXPECT_EQ(engine.Player().GameNo, 25);
    EXPECT_EQ(engine.Player().TotalBefore, 730);
    EXPECT_EQ(engine.Player().Name, "Anna                ");
    EXPECT_EQ(engine.ScoreInfo().Count_KonCur, "25");
    EXPECT_EQ(engine.Screen().Panel.Hint, "Game: 25 / 25");
    // Step plays the whole game, and 2000 steps leaves ample room for nine rounds.
    for (int i = 0; i < 2000 && engine.Table().TurnState != 20; ++i) Step();
    ASSERT_EQ(engine.Table().TurnState, 20);
    view.Take();
    engine.SecondButtonClick();
    // Ending a cycle adds the award and the world top-ten offer after the club line.
    const std::vector<std::string> expected = {"history", "statistics", "club line", "cycle award", "world top ten", "menu"};
    EXPECT_EQ(end.Steps, expected);
    EXPECT_TRUE(end.Club.CycleEnded);
    EXPECT_EQ(end.Club.OldPlace, 2);
    EXPECT_EQ(end.Statistics.CyclesCompleted, 1);
    // The member's stored password code is written back unchanged.
    EXPECT_EQ(end.Club.Line.substr(44), "331332333266266");
    // No good or bad game sound at the end of a cycle.
    EXPECT_EQ(std::count(view.Sounds.begin(), view.Sounds.end(), "WKoGood (no wait)"), 0);
}

TEST_F(LocalGame, LeavingInTheMiddle) {
    struct Case {
        int Kind;
        std::vector<std::string> Steps;
    };
    // A new player who leaves only returns to the menu, while a member at place 2 is removed from
    // the club first.
    const Case cases[] = {{PlayerKindNew, {"menu"}}, {2, {"remove member 2", "menu"}}};
    for (const Case& c : cases) {
        // Each case gets its own recorder and engine so the step lists don't mix. The view is
        // shared.
        RecordingGameEnd steps;
        Engine e(view, random, words);
        e.SetGameEndSteps(&steps);
        e.SetPlayerRecords(&steps);
        TPlayer player;
        player.Kind = c.Kind;
        e.SetPlayer(player);
        e.StartGame();
        // One click starts the round, so the player leaves mid-game.
        e.MainButtonClick();
        e.LeaveTable();
        EXPECT_EQ(steps.Steps, c.Steps) << "kind " << c.Kind;
        EXPECT_FALSE(e.Table().TableActive);
    }
}

}  // namespace
}  // namespace pelko
