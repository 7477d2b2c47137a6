/*
 * Tests the network text layer and how an engine reacts to received texts. State messages are
 * 16-character bodies wrapped as "h", the sender's role, the body and a routing mark. Deal
 * messages carry a whole deck and the rule options. RouteReceivedText splits a received text into
 * a deal and state parts for a given kind of machine. test::ReceiveText then feeds those parts to
 * an Engine, relaying through an announcer where the router asks. The fixtures build engines as
 * client, server or tournament place and check the table after each received text.
 */
#include "engine_test_support.h"
#include "messages.h"

namespace pelko {
namespace {

// Keeps every sent text with its addressed role, in order, so a test can check what the engine
// sent and to whom.
class CapturingAnnouncer final : public Announcer {
public:
    void SendState(int toRole, std::string_view message) override { States.push_back({toRole, std::string(message)}); }
    void SendDeal(int toRole, std::string_view message) override { Deals.push_back({toRole, std::string(message)}); }
    std::vector<std::pair<int, std::string>> States;
    std::vector<std::pair<int, std::string>> Deals;
};

TEST(StateMessage, BodyRoundTripAndRoutingMarks) {
    for (const char* text : {"iiiii#n#n#niiiii", "eei42#i#a#oiii13", "eii5i#n#n#ni2i14", "iii8i#i#i#iii216"}) {
        const auto body = ParseStateBody(text);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->Text(), text);
        // A body of 16 characters plus "h2" and a one-character mark gives StateMessageLength;
        // ParseStateBody takes both the bare body and the whole message, as the next checks show.
        const std::string message = StateMessage(2, *body, '3');
        EXPECT_EQ(message.size(), StateMessageLength);
        EXPECT_EQ(message, std::string("h2") + text + "3");
        EXPECT_EQ(ParseStateBody(message), body);
    }
    // A body cut short is rejected, not padded.
    EXPECT_FALSE(ParseStateBody("iiiii#n#n"));
    struct Case {
        int Role;
        int Position;
        char Previous;
        char Next;
    };
    // Role 0 with a position 1-3 is how a tournament place is set up, as LanTable does with
    // TournamentPosition; roles 1-3 ignore the position.
    const Case cases[] = {{1, 0, '2', '2'}, {2, 0, '1', '3'}, {3, 0, '3', '1'}, {0, 1, '3', '2'}, {0, 2, '1', '3'}, {0, 3, '2', '1'}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoutingMark(c.Role, false, c.Position), c.Previous) << c.Role << "/" << c.Position;
        EXPECT_EQ(RoutingMark(c.Role, true, c.Position), c.Next) << c.Role << "/" << c.Position;
    }
}

TEST(DealMessage, RoundTripAndRuleOptions) {
    TDeck deck;
    // Reversed deck: position i holds card 37 - i, so position 1 holds card 36, whose code the
    // message carries at offsets 1-2.
    for (int i = 1; i <= 36; ++i) deck.Cards[static_cast<std::size_t>(i)] = CardFromNumber(37 - i);
    TRuleOptions options{true, false, true};
    const std::string message = DealMessage(deck, options);
    ASSERT_EQ(message.size(), DealMessageLength);
    EXPECT_EQ(message.substr(1, 2), Utf8ToCp1251("Тп"));
    EXPECT_EQ(message.substr(73, 1), "9");    // the ace's order value
    EXPECT_EQ(message.substr(109, 2), "11");  // and its points
    EXPECT_EQ(message.substr(181), Utf8ToCp1251("ИЛИ"));

    TDeck read;
    TRuleOptions readOptions;
    ASSERT_TRUE(ParseDealMessage(message, read, readOptions));
    EXPECT_TRUE(read.Cards == deck.Cards);
    EXPECT_EQ(readOptions, options);

    // Damaged texts change nothing.
    TDeck untouched;
    TRuleOptions untouchedOptions;
    // Each damaged text below must fail without writing anything, so the target deck's first slot
    // stays empty after all three: a cut text, a duplicated card (position 2 given position 1's
    // code), and a non-card byte inside position 3's code.
    EXPECT_FALSE(ParseDealMessage(message.substr(0, 150), untouched, untouchedOptions));
    std::string duplicate = message;
    duplicate[3] = duplicate[1];
    duplicate[4] = duplicate[2];
    EXPECT_FALSE(ParseDealMessage(duplicate, untouched, untouchedOptions));
    std::string garbage = message;
    garbage[5] = 'x';
    EXPECT_FALSE(ParseDealMessage(garbage, untouched, untouchedOptions));
    EXPECT_TRUE(untouched.Cards[1].IsEmpty());
}

// A routed text as a list of steps: "h" for each state message met, with the
// move it decodes or the relay it asks for.
std::vector<std::string> Steps(const RoutedText& routed) {
    // A deal is listed first because the router returns it apart from the state parts; a bare "h"
    // means a state part was met but yields neither a move nor a relay.
    std::vector<std::string> steps;
    if (routed.Deal) steps.push_back("deal");
    for (const ReceivedState& state : routed.States) {
        std::string step = "h";
        if (state.Move) step += " move " + state.Move->Text();
        if (state.RelayTo != 0) step += " relay to " + std::to_string(state.RelayTo) + " " + state.RelayText;
        steps.push_back(step);
    }
    return steps;
}

// The cases pin the routing rules: only a client applies a deal. Reading stops at anything that is
// not "h". A client skips mark 1 but reads on. A server decodes mark 1 and relays mark 3 together
// with the unread rest. A tournament place decodes every mark.
TEST(ReceivedText, RoutedByTheReceivingMachine) {
    TDeck deck;
    for (int i = 1; i <= 36; ++i) deck.Cards[static_cast<std::size_t>(i)] = CardFromNumber(37 - i);
    const TRuleOptions options{false, true, true};
    const std::string deal = DealMessage(deck, options);
    const std::string one = "iiiii#i#i#i1iiii", two = "iiiii#i#i#i2iiii";
    const ReceivingMachine client{.Client = true};
    const ReceivingMachine server{.Server = true};
    const ReceivingMachine serverOfTwo{.Server = true, .ThreePersons = false};
    const ReceivingMachine tournament{.Tournament = true};
    struct Case {
        const char* Name;
        std::string Text;
        ReceivingMachine Machine;
        std::vector<std::string> Steps;
    };
    const Case cases[] = {
        {"a deal on a client", deal, client, {"deal"}},
        {"a deal on the server", deal, server, {}},
        {"a deal at a tournament place", deal, tournament, {}},
        {"a damaged deal", deal.substr(0, 150), client, {}},
        {"two messages in one text", "h1" + one + "2h1" + two + "3", client, {"h move " + one, "h move " + two}},
        {"a short tail", "h1" + one + "2h1iiiii", client, {"h move " + one, "h"}},
        {"a bare h", "h", client, {"h"}},
        {"something else behind a message", "h1" + one + "2xh1" + two + "2", client, {"h move " + one}},
        {"not a game message", "abort", client, {}},
        {"a client skips a mark for the server and reads on", "h1" + one + "1h1" + two + "2", client,
         {"h", "h move " + two}},
        {"mark 3 on the server: relayed with the rest, which is not read",
         "h2" + one + "3h2" + two + "1", server, {"h relay to 3 h2" + one + "3h2" + two + "1"}},
        {"mark 3 from role 3 goes to role 2", "h3" + one + "3", serverOfTwo, {"h relay to 2 h3" + one + "3"}},
        {"nobody at role 3 of a two-human game", "h2" + one + "3h2" + two + "1", serverOfTwo, {"h"}},
        {"mark 1 decoded on the server, then a relay", "h2" + one + "1h3" + two + "3", server,
         {"h move " + one, "h relay to 2 h3" + two + "3"}},
        {"any other mark ends the text on the server", "h2" + one + "2h2" + two + "1", server, {"h"}},
        {"a tournament place decodes every mark", "h1" + one + "1h3" + two + "3", tournament,
         {"h move " + one, "h move " + two}},
    };
    for (const Case& c : cases) {
        const RoutedText routed = RouteReceivedText(c.Text, c.Machine);
        EXPECT_EQ(Steps(routed), c.Steps) << c.Name;
        if (routed.Deal) {
            EXPECT_TRUE(routed.Deal->Deck.Cards == deck.Cards) << c.Name;
            EXPECT_EQ(routed.Deal->Options, options) << c.Name;
        }
    }
}

class ClientAtTable : public ::testing::Test {
protected:
    // engine is declared after view, random, words and announcer, so those members are already
    // constructed when the Engine takes them. The deal is stacked in number order, so deck
    // position n holds card n.
    ClientAtTable() : engine(view, random, words) {
        NetworkSetup setup;
        setup.Role = 2;
        engine.SetNetwork(setup);
        engine.SetAnnouncer(&announcer);
        engine.StartGame();
        TDeck deck;
        for (int i = 1; i <= 36; ++i) deck.Cards[static_cast<std::size_t>(i)] = CardFromNumber(i);
        test::ReceiveText(engine, &announcer, DealMessage(deck, TRuleOptions{true, false, true}));
    }
    test::RecordingView view;
    SeededRandom random{5};
    EnglishWords words;
    CapturingAnnouncer announcer;
    Engine engine;
};

TEST_F(ClientAtTable, DealPlacesTheCardsByTheSeatMapping) {
    // Role 2: seat 1 holds deck positions 3-4, seat 2 positions 5-6, seat 3 positions 1-2.
    EXPECT_EQ(engine.Table().Seat(1).Cards[1], CardFromNumber(3));
    // For role 2, seat 2 holds positions 5-6, so its second card is card 6.
    EXPECT_EQ(engine.Table().Seat(2).Cards[2], CardFromNumber(6));
    EXPECT_EQ(engine.Table().Seat(3).Cards[1], CardFromNumber(1));
    EXPECT_EQ(engine.Table().RoundNo, 1);
    EXPECT_EQ(engine.Table().FirstSeat, 3);
    EXPECT_TRUE(engine.Options().FineBurned && !engine.Options().RepeatedPrizes && engine.Options().ShortGame);
    EXPECT_EQ(engine.Table().RoundsPerGame, 9);
    EXPECT_TRUE(engine.Screen().MainButton.Enabled);  // its human acts first
    EXPECT_EQ(engine.Screen().MainButton.Caption, "To Begin of Round");
}

TEST_F(ClientAtTable, TwoMessagesInOneReadAndAShortTail) {
    // Each message comes from role 1 with mark 2, which a client decodes; the third copy lacks its
    // last four body characters and its mark, so it does nothing.
    const std::string card = "h1iiiii#i#i#i1iiii2";
    test::ReceiveText(engine, &announcer, card + card + "h1iiiii#i#i#i1");
    // Two taken cards: seat 1 goes from 2 to 4 cards and the next deck position from 7 to 9, after
    // the six dealt.
    EXPECT_EQ(engine.Table().Seat(1).Count, 4);
    EXPECT_EQ(engine.Table().Deck.NextPosition, 9);
    EXPECT_EQ(engine.Table().Phase, 2);
    // A mark for the server is not for a client; the rest of the text is still read.
    test::ReceiveText(engine, &announcer, "h1iiiii#i#i#i1iiii1h1iiiii#i#i#i2iiii3");
    EXPECT_EQ(engine.Table().Seat(1).Count, 4);
    EXPECT_EQ(engine.Table().Seat(2).Count, 3);
}

TEST_F(ClientAtTable, BadTextsChangeNothing) {
    const TTable before = engine.Table();
    // Covers bad body characters, a bare "h", texts without a leading "h", and bytes before an
    // "h"; none may change counts, bids or the turn state.
    for (const std::string& text : {std::string("h1xxxxx#9#9#99990992"), std::string("h"), std::string("abort"),
                                    std::string("s2hello"), std::string("\xFF\x00\x01h", 4), std::string("h1eeeee#q#q#q9q9q992")}) {
        test::ReceiveText(engine, &announcer, text);
    }
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(engine.Table().Seat(s).Count, before.Seat(s).Count);
        EXPECT_EQ(engine.Table().Seat(s).Bid, before.Seat(s).Bid);
    }
    EXPECT_EQ(engine.Table().TurnState, before.TurnState);
}

TEST_F(ClientAtTable, NoDrawingOnTwentyWhateverTheMessageSays) {
    // Seat 3 of role 2 holds cards 1 and 2 (two sixes, 12): a stored body enables
    // "Take Card..."; with 20 or more the receiver keeps it disabled.
    test::ReceiveText(engine, &announcer, "h1eei42#i#a#oiii132");
    // State 13 is a draw decision, and the stored body leaves "Take Card..." enabled while seat 3
    // holds 12.
    EXPECT_EQ(engine.Table().TurnState, 13);
    EXPECT_TRUE(engine.Screen().MainButton.Enabled);
    test::ReceiveText(engine, &announcer, "h1iiiii#i#i#i3iiii2h1iiiii#i#i#i3iiii2");  // two more cards: 12 + 6 + 7 = 25
    EXPECT_GT(engine.Table().Seat(3).Total, 19);
    // The same body as before, now on 25: the receiver overrides it, leaving only the second
    // button.
    test::ReceiveText(engine, &announcer, "h1eei42#i#a#oiii132");
    EXPECT_FALSE(engine.Screen().MainButton.Enabled);
    EXPECT_TRUE(engine.Screen().SecondButton.Enabled);
}

TEST(ServerReceive, RelaysMessagesForTheOtherClient) {
    test::RecordingView view;
    SeededRandom random(9);
    EnglishWords words;
    CapturingAnnouncer announcer;
    Engine server(view, random, words);
    NetworkSetup setup;
    setup.Role = 1;
    server.SetNetwork(setup);
    server.SetAnnouncer(&announcer);
    server.StartGame();
    // StartGame on role 1 sends one deal to each client, role 2 first.
    ASSERT_EQ(announcer.Deals.size(), 2u);  // to both clients
    EXPECT_EQ(announcer.Deals[0].first, 2);
    EXPECT_EQ(announcer.Deals[1].first, 3);

    const std::string forThree = "h2iiiii#i#i#i1iiii3";
    const std::string following = "h2iiiii#i#i#i2iiii1";
    // The first mark 3 sends the whole text on to role 3, including the part after it, which the
    // server does not decode.
    test::ReceiveText(server, &announcer, forThree + following);
    ASSERT_EQ(announcer.States.size(), 1u);
    EXPECT_EQ(announcer.States[0], std::make_pair(3, forThree + following));
    EXPECT_EQ(server.Table().Seat(1).Count, 2);  // not decoded here
    EXPECT_EQ(server.Table().Phase, 2);          // but the round is under way

    // Mark 3 from role 3 is relayed to role 2.
    test::ReceiveText(server, &announcer, "h3iiiii#i#i#i1iiii3");
    EXPECT_EQ(announcer.States.back().first, 2);
    // Mark 1 is meant for the server, which decodes it and gives seat 1 a third card.
    test::ReceiveText(server, &announcer, "h2iiiii#i#i#i1iiii1");  // addressed to the server: decoded
    EXPECT_EQ(server.Table().Seat(1).Count, 3);
}

}  // namespace
}  // namespace pelko

namespace pelko {
namespace {

TEST(TournamentTable, PlacesTheCardsAndTheFirstSeatByTablePosition) {
    TDeck deck;
    for (int i = 1; i <= 36; ++i) deck.Cards[static_cast<std::size_t>(i)] = CardFromNumber(i);
    const TRuleOptions allOn{true, true, true};
    for (int position = 1; position <= 3; ++position) {
        test::RecordingView view;
        SeededRandom random(1);
        EnglishWords words;
        Engine engine(view, random, words);
        NetworkSetup setup;
        setup.TournamentPosition = position;
        engine.SetNetwork(setup);
        // Each position gets its own engine with a fresh view and random source, so nothing
        // carries over between positions.
        engine.StartDealtRound(deck, allOn, false);
        const TTable& t = engine.Table();
        // Deck positions 1-2 belong to table position 1, 3-4 to 2, 5-6 to 3.
        EXPECT_EQ(t.Seat(3).Cards[1], CardFromNumber(2 * position - 1)) << "position " << position;
        EXPECT_EQ(t.Deck.NextPosition, 7);
        EXPECT_EQ(t.RoundNo, 1);
        EXPECT_EQ(t.RoundsPerGame, 9);
        // Table position 2 acts first in the first round.
        EXPECT_EQ(t.FirstSeat == 3, position == 2) << "position " << position;
        EXPECT_EQ(engine.Screen().MainButton.Enabled, position == 2);
        EXPECT_EQ(engine.Screen().Panel.Hint, "Game: 1 / 1");
    }
}

}  // namespace
}  // namespace pelko
