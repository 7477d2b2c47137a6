/*
 * Runs one machine's game. Setters fill the network role, options, player and hooks; the button
 * handlers and ComputerTick then move the table through Table_.Phase (1 before the round starts, 2
 * while it runs) and Table_.TurnState, which dispatches each click: bidding turns use the seat
 * number, state 4 ends the bidding, drawing turns are seat + 10, then 14 opens the cards, 15
 * settles, 16 starts the next round and 17 sums up the game. Display helpers write into Screen_
 * first and then hand that state to the TableView.
 */
#include "engine.h"

#include <utility>

#include "computer.h"
#include "hand.h"
#include "seating.h"
#include "settlement.h"

namespace pelko {

Engine::Engine(TableView& view, RandomSource& random, const Words& words)
    : View_(view), Random_(random), Words_(words) {
    // All three buttons are visible from the start; NewRound gives them their captions and enabled
    // states.
    Screen_.MainButton.Visible = true;
    Screen_.SecondButton.Visible = true;
    Screen_.ThirdButton.Visible = true;
}

void Engine::SetNetwork(const NetworkSetup& setup) {
    Net_ = setup;
    // A client waits for the server's first deal when its game starts.
    WaitingFirstDeal_ = IsClient();
}

void Engine::SetSeatNames(std::string_view seat1, std::string_view seat2) {
    Table_.Seat(1).Name = std::string(seat1);
    Table_.Seat(2).Name = std::string(seat2);
}

void Engine::StackDecks(std::vector<int> cardNumbers) {
    StackedDecks_ = std::move(cardNumbers);
    StackedPos_ = 0;
}

int Engine::RingRole() const {
    // A game against the computer counts as role 1 in the ring.
    if (IsTournament()) return RingRoleOfPosition(Net_.TournamentPosition);
    return Net_.Role == 0 ? 1 : Net_.Role;
}

int Engine::ComputerSeat() const {
    if (Net_.Role == 0 && !IsTournament()) return 0;  // both others are computers; see the tick
    // Only a two-human LAN game has a computer-played seat, and the role 3 machine has none;
    // SeatOfRole maps role 3 to a seat as this machine sees the table.
    if (!TwoHumans() || Net_.Role == 3) return 0;
    return SeatOfRole(3, Net_.Role);
}

// ---------------------------------------------------------------- showing

void Engine::Say(int seat, std::string text, char colour) {
    // Captions are indexed directly by seat number 1..3.
    SpeechCaption& caption = Screen_.Captions[static_cast<std::size_t>(seat)];
    caption.Text = std::move(text);
    caption.Colour = colour;
    View_.RepaintCaption(seat, caption);
}

void Engine::SayName(int seat) { Say(seat, Table_.Seat(seat).Name, CaptionYellow); }

void Engine::SayAllNames() {
    for (int s = 1; s <= 3; ++s) SayName(s);
}

void Engine::SayTotal(int seat) { Say(seat, std::to_string(Table_.Seat(seat).Total), CaptionBlue); }

void Engine::SayBid(int seat, int bid) {
    switch (bid) {
    case BidFirst: Say(seat, W("I`ll be I"), CaptionBlue); break;
    case BidFirstSecond: Say(seat, W("I`ll be I, II"), CaptionBlue); break;
    default: Say(seat, W("Pass"), CaptionGreen); break;
    }
}

// The outcome caption as a state message shows it: no hand, no sound.
void Engine::SayOutcomeCaption(int seat) {
    const TSeat& s = Table_.Seat(seat);
    switch (s.Outcome) {
    case OutcomeGallery: Say(seat, W("Picture Gallery"), CaptionViolet); break;
    case OutcomeMoscow: Say(seat, W("Moscow"), CaptionViolet); break;
    case OutcomePoint: Say(seat, W("The Point"), CaptionViolet); break;
    case OutcomeBurnt: Say(seat, W("I Wore Out") + ": " + std::to_string(s.Total), CaptionRed); break;
    default: SayTotal(seat); break;
    }
}

void Engine::Plate(int seat, std::int32_t place, std::int32_t bid, std::int32_t dealResult, std::int32_t score) {
    PlateFigures& plate = Screen_.Plates[static_cast<std::size_t>(seat)];
    auto apply = [](std::int32_t& field, std::int32_t value) {
        // PlateKeep leaves a field as it is; PlateClear and any other value are stored.
        if (value != PlateKeep) field = value;
    };
    apply(plate.Place, place);
    apply(plate.Bid, bid);
    apply(plate.DealResult, dealResult);
    apply(plate.Score, score);
    // Wins, their visibility and the signed display are always refreshed from the table and
    // options, whatever the arguments say.
    plate.Wins = Table_.Seat(seat).Wins;
    plate.ShowWins = Options_.RepeatedPrizes && plate.Wins != 0;
    plate.SignedDisplay = Table_.GameFinished;
    View_.RepaintPlate(seat, plate);
}

void Engine::SetButton(ActionButton& button, std::string_view english, bool enabled) {
    // "Ok" and "OK" are fixed Latin text, not words of the tables.
    button.Caption = (english == "Ok" || english == "OK") ? std::string(english) : W(english);
    button.Enabled = enabled;
}

void Engine::RepaintButtons() { View_.RepaintButtons(Screen_.MainButton, Screen_.SecondButton, Screen_.ThirdButton); }

void Engine::RepaintHand(int seat) {
    // Seat 3 is the player's own hand and is always face up; seats 1 and 2 show after ShowOutcome
    // reveals them or while the open-cards option is on.
    const bool faceUp = seat == 3 || Screen_.HandFaceUp[static_cast<std::size_t>(seat)] || Screen_.OpenCardsOption;
    View_.RepaintHand(seat, Table_.Seat(seat), faceUp);
}

void Engine::RepaintPanel() {
    DealPanel& panel = Screen_.Panel;
    panel.RoundNo = Table_.RoundNo;
    panel.GameNo = Player_.GameNo;
    // The hint shows the game's place in its cycle of 25 (one game at a tournament table).
    const std::int32_t shown = IsTournament() ? Player_.GameNo : CyclePosition(Player_.GameNo);
    panel.Hint = W("Game") + ": " + std::to_string(shown) + " / " + (IsTournament() ? "1" : "25");
    View_.RepaintDealPanel(panel);
}

void Engine::Sound(std::string_view name, bool wait) { View_.PlaySound(name, wait); }

void Engine::SetTick(bool running) {
    Screen_.TickRunning = running;
    View_.SetComputerTick(running);
}

void Engine::ToggleOpenCards() {
    Screen_.OpenCardsOption = !Screen_.OpenCardsOption;
    RepaintHand(1);
    RepaintHand(2);
}

// ---------------------------------------------------------------- round operations

void Engine::ShuffleDeck() {
    int numbers[CardsInDeck];
    // A stacked deck is used only while at least 36 numbers remain. Example: 80 stacked numbers
    // serve two shuffles (positions 0..35 and 36..71); the third finds 80 < 72 + 36 and shuffles
    // at random, ignoring the last 8.
    if (StackedDecks_.size() >= StackedPos_ + CardsInDeck) {
        for (int i = 0; i < CardsInDeck; ++i) numbers[i] = StackedDecks_[StackedPos_ + static_cast<std::size_t>(i)];
        StackedPos_ += CardsInDeck;
    } else {
        // A uniform random order of the 36 cards (Fisher-Yates: the same
        // distribution as drawing numbers until every card is taken, in 35 draws).
        for (int i = 0; i < CardsInDeck; ++i) numbers[i] = i + 1;
        for (int i = CardsInDeck - 1; i > 0; --i) std::swap(numbers[i], numbers[Random_.Uniform(i + 1)]);
    }
    // Deck positions start at 1, so position p holds numbers[p - 1].
    for (int i = 0; i < CardsInDeck; ++i) Table_.Deck.Cards[static_cast<std::size_t>(i + 1)] = CardFromNumber(numbers[i]);
}

void Engine::DealOpeningCards() {
    for (int s = 1; s <= 3; ++s) {
        TSeat& seat = Table_.Seat(s);
        // The pair depends on role and tournament place, so every machine puts the same deck cards
        // in front of the same player. Example: pair 2 takes deck positions 3 and 4.
        const int pair = OpeningPairOf(s, Net_.Role, Net_.TournamentPosition);
        seat.Cards[1] = Table_.Deck.Cards[static_cast<std::size_t>(2 * pair - 1)];
        seat.Cards[2] = Table_.Deck.Cards[static_cast<std::size_t>(2 * pair)];
        seat.Count = 2;
        seat.NextSlot = 3;
    }
    // With the three opening pairs dealt, drawing continues from position 7.
    Table_.Deck.NextPosition = 7;
}

void Engine::TakeCard(int seat) {
    TSeat& s = Table_.Seat(seat);
    // A hand never reaches its slot limit and the deck never runs out in play; the
    // guard keeps a corrupt message from writing past either.
    if (Table_.Deck.NextPosition > CardsInDeck || s.NextSlot >= s.Cards.size()) return;
    const TCardSlot& card = Table_.Deck.Cards[Table_.Deck.NextPosition];
    s.Cards[s.NextSlot] = card;
    // The outcome is not re-scored here: HumanTakeCard calls UpdateOutcome right after, and a
    // computer seat is re-scored by its next DrawDecision.
    s.Total = static_cast<std::uint8_t>(s.Total + card.Points);
    ++Table_.Deck.NextPosition;
    ++s.NextSlot;
    ++s.Count;
    RepaintHand(seat);
    Sound("WHodsDo");
}

void Engine::RecordBid(int seat, int bid) {
    if (bid == 0) bid = ChooseBid(seat);
    // Out-of-range bids are ignored and nothing is shown or played.
    if (bid < BidFirst || bid > BidPass) return;
    TSeat& s = Table_.Seat(seat);
    s.Bid = static_cast<std::uint8_t>(bid);
    SayBid(seat, bid);
    Plate(seat, PlateKeep, bid, PlateKeep, s.Score);
    Sound(bid == BidPass ? "WDiPass" : "WDiPlay");
}

void Engine::OpeningOutcomes() { pelko::OpeningOutcomes(Table_); }

void Engine::UpdateOutcome(int seat) { pelko::UpdateOutcome(Table_.Seat(seat)); }

void Engine::ShowOutcome(int seat) {
    const TSeat& s = Table_.Seat(seat);
    // The hand stays face up until NewRound resets the flag.
    Screen_.HandFaceUp[static_cast<std::size_t>(seat)] = true;
    RepaintHand(seat);
    if (s.Outcome == OutcomeBurnt)
        Say(seat, W("I Wore Out") + ":  " + std::to_string(s.Total), CaptionRed);
    else
        SayOutcomeCaption(seat);
    switch (s.Outcome) {
    case OutcomeGallery:
    case OutcomeMoscow:
    case OutcomePoint: Sound("WPlMore"); break;
    case OutcomeBurnt: Sound("WKoloNo"); break;
    default: Sound("WDing_1"); break;
    }
}

int Engine::RankValue(int seat) const { return pelko::RankValue(Table_.Seat(seat)); }

void Engine::ComputeGameResults() { pelko::ComputeGameResults(Table_); }

int Engine::ChooseBid(int seat) { return pelko::ChooseBid(Table_.Seat(seat), Random_); }

bool Engine::DrawDecision(int seat) { return pelko::DrawDecision(Table_.Seat(seat), Random_); }

void Engine::SettleRound(int phase) {
    // Phase 1 shows places, bids and deal results in play order without touching scores; phase 2
    // adds each deal result to its score, clears the other plate fields and computes game results.
    if (phase != 1 && phase != 2) return;
    SettleDealResults(Table_, phase, Options_);
    const std::array<int, 4> places = Places(Table_);
    if (phase == 1) {
        for (int i = 1; i <= 3; ++i) {
            const int s = Table_.Order[static_cast<std::size_t>(i)];
            Plate(s, places[static_cast<std::size_t>(s)], Table_.Seat(s).Bid, Table_.Seat(s).DealResult, PlateKeep);
        }
        return;
    }
    for (int s = 1; s <= 3; ++s) Table_.Seat(s).Score += Table_.Seat(s).DealResult;
    for (int i = 1; i <= 3; ++i) {
        const int s = Table_.Order[static_cast<std::size_t>(i)];
        Plate(s, PlateClear, PlateClear, PlateClear, Table_.Seat(s).Score);
    }
    ComputeGameResults();
    Player_.ResultSoFar = Table_.Seat(3).GameResult;
    // The player's running total is fixed only after the last round of the game.
    if (Table_.RoundNo == Table_.RoundsPerGame) Player_.TotalAfter = Player_.TotalBefore + Table_.Seat(3).GameResult;
    View_.DealSettled();
}

// ---------------------------------------------------------------- a new round

void Engine::NewRound(bool continueGame) {
    // 1. Layout; "Exit to menu" on the second button for the moment.
    View_.LayOutTable();
    SetButton(Screen_.SecondButton, "Exit to menu", Screen_.SecondButton.Enabled);
    // 2. A new game clears the scores and loads the player's figures.
    if (!continueGame) {
        for (int s = 1; s <= 3; ++s) {
            Table_.Seat(s).Score = 0;
            Table_.Seat(s).Wins = 0;
        }
        Table_.RoundNo = 0;
        Player_.ResultSoFar = 0;
        Player_.TotalAfter = 0;
        Screen_.OpenCardsOption = false;
        LoadPlayerFigures(Player_, Records_, IsLanGame());
    }
    // 3. Round number and first seat.
    if (!IsClient() || WaitingFirstDeal_ || Table_.Phase == 2) ++Table_.RoundNo;
    // Depends on the round number, so it must follow the increment.
    Table_.FirstSeat = static_cast<std::uint8_t>(FirstSeatOf(Table_.RoundNo, Net_.Role, Net_.TournamentPosition));
    // 4. Names against the computer.
    if (!IsNetwork()) {
        Table_.Seat(1).Name = "PC";
        Table_.Seat(2).Name = "PC";
    }
    Table_.Seat(3).Name = Player_.Name;
    // Overrides names from SetSeatNames for the computer-played seat.
    if (TwoHumans() && ComputerSeat() != 0) Table_.Seat(ComputerSeat()).Name = "PC";
    // 5.
    Table_.TurnState = Table_.FirstSeat;
    // Only a server or a game against the computer shuffles; clients and tournament tables take
    // their decks through ApplyDeal or StartDealtRound.
    const bool dealsHere = !IsClient() && !IsTournament();
    // 6. Empty hands.
    if ((dealsHere || (IsClient() && WaitingFirstDeal_)) && !IsTournament()) {
        for (int s = 1; s <= 3; ++s)
            for (int i = 1; i <= 9; ++i) Table_.Seat(s).Cards[static_cast<std::size_t>(i)] = EmptySlot();
    }
    // 7. Shuffle and deal; the server sends the deck.
    if (dealsHere) {
        ShuffleDeck();
        DealOpeningCards();
        // The server sends only after dealing, so clients receive the deck it actually uses.
        if (IsServer()) SendDeal();
    }
    // 8.
    Table_.GameFinished = false;
    for (int s = 1; s <= 3; ++s) {
        Table_.Seat(s).GameResult = 0;
        Table_.Seat(s).NextSlot = 3;
        Table_.Seat(s).Bid = 0;
        Screen_.HandFaceUp[static_cast<std::size_t>(s)] = false;
    }
    Table_.Deck.NextPosition = 7;
    Table_.GameOver = false;
    Table_.TableActive = true;
    Table_.Phase = 1;
    // A short game has 9 rounds, otherwise 21.
    Table_.RoundsPerGame = Options_.ShortGame ? 9 : 21;
    // 9.
    Table_.Order = OrderFrom(Table_.FirstSeat);
    // 10.
    Screen_.Panel.Waiting.clear();
    RepaintPanel();
    // 11, 12. Buttons.
    const bool first3 = Table_.FirstSeat == 3;
    // The main button starts the round locally always; at a tournament only when the player sits
    // first; on LAN when the player is first, unless a client still waits for its deal; and on a
    // two-human server when seat 2 is first, where StartRound lets the computer bid.
    const bool begin = !IsNetwork() || first3 || (TwoHumans() && Table_.FirstSeat == 2);
    bool mainEnabled = false;
    if (!IsNetwork()) mainEnabled = true;
    else if (IsTournament()) mainEnabled = first3;
    else if (first3) mainEnabled = !(IsClient() && WaitingFirstDeal_);
    else if (IsServer() && TwoHumans() && Table_.FirstSeat == 2) mainEnabled = true;
    SetButton(Screen_.MainButton, begin ? "To Begin of Round" : "I`ll be I", mainEnabled);
    SetButton(Screen_.SecondButton, "I`ll be I, II", false);
    Screen_.SecondButton.Visible = true;
    SetButton(Screen_.ThirdButton, "Pass", false);
    Screen_.ThirdButton.Visible = true;
    RepaintButtons();
    // 13. Plates with the scores, the first seat marked.
    for (int s = 1; s <= 3; ++s) {
        Screen_.Plates[static_cast<std::size_t>(s)].TurnMark = s == Table_.FirstSeat;
        Plate(s, PlateClear, PlateClear, PlateClear, Table_.Seat(s).Score);
    }
    // 14.
    OpeningOutcomes();
    // 15.
    if (IsClient() && WaitingFirstDeal_) {
        Screen_.Panel.Waiting = W("Expectation of the server...");
        View_.RepaintDealPanel(Screen_.Panel);
        // Clearing the flag keeps the round number set during this call: when the deal arrives,
        // the next NewRound sees Phase 1 and no wait, so it does not increment again.
        WaitingFirstDeal_ = false;
        return;
    }
    for (int s = 1; s <= 3; ++s) RepaintHand(s);
    SayAllNames();
    Sound("WTasoKo");
    // The computer tick stays off until StartRound.
    SetTick(false);
}

// ---------------------------------------------------------------- buttons

void Engine::MainButtonClick() {
    if (!Table_.TableActive || !Screen_.MainButton.Enabled) return;
    // In phase 1 the first click starts the round instead of dispatching on TurnState.
    if (Table_.Phase == 1) {
        StartRound();
        return;
    }
    switch (Table_.TurnState) {
    case 3: HumanBid(BidFirst); break;
    case 4: StartDrawing(); break;
    case 13: HumanTakeCard(); break;
    case 14: OpenCards(); break;
    case 15: ResultOfRound(); break;
    case 16:
        SetTick(false);
        // At a tournament the next deal comes from the tournament server; the button stays
        // disabled until it arrives.
        if (IsTournament()) {
            SetButton(Screen_.MainButton, "Next Round", false);
            RepaintButtons();
            if (Announcer_) Announcer_->RequestNextDeal();
            break;
        }
        NewRound(true);
        break;
    case 17: SumUpGame(); break;
    default: break;
    }
}

void Engine::SecondButtonClick() {
    if (!Table_.TableActive || !Screen_.SecondButton.Enabled) return;
    // After the game is over the second button finishes the game instead of bidding, and Pass is
    // hidden.
    if (Table_.GameOver) {
        SetButton(Screen_.ThirdButton, "Pass", false);
        Screen_.ThirdButton.Visible = false;
        RepaintButtons();
        FinishGame(Table_.Seat(3).GameResult);
        return;
    }
    if (Table_.Phase != 2) return;
    if (Table_.TurnState == 3) HumanBid(BidFirstSecond);
    else if (Table_.TurnState == 13) HumanThatsAll();
}

void Engine::ThirdButtonClick() {
    // Visible is checked as well, since the finish step hides this button while leaving its
    // enabled flag unchanged.
    if (!Table_.TableActive || !Screen_.ThirdButton.Enabled || !Screen_.ThirdButton.Visible) return;
    if (Table_.Phase == 2 && Table_.TurnState == 3) HumanBid(BidPass);
}

void Engine::StartRound() {
    Table_.Phase = 2;
    Screen_.MainButton.Enabled = false;
    SetTick(true);
    SetButton(Screen_.MainButton, "I`ll be I", false);
    SetButton(Screen_.SecondButton, "I`ll be I, II", false);
    SetButton(Screen_.ThirdButton, "Pass", false);
    // On a two-human server with seat 2 to bid first, the computer-played seat bids at once.
    if (IsServer() && TwoHumans() && Table_.TurnState == 2) ComputerBidsFirst();
    // When the player bids first, all three bid buttons open together; otherwise the computer tick
    // started above drives the bids until TurnState reaches 3.
    if (Table_.TurnState == 3) {
        Screen_.MainButton.Enabled = Screen_.SecondButton.Enabled = Screen_.ThirdButton.Enabled = true;
    }
    RepaintButtons();
}

void Engine::HumanBid(int bid) {
    TSeat& seat = Table_.Seat(3);
    seat.Bid = static_cast<std::uint8_t>(bid);
    Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(Table_.TurnState, Table_.FirstSeat));
    SayBid(3, bid);
    Plate(3, PlateKeep, bid, PlateKeep, seat.Score);
    Screen_.SecondButton.Enabled = false;
    Screen_.ThirdButton.Enabled = false;
    // Locally "Ok" opens only once every seat has bid (state 4); in a network game AfterOwnBid
    // carries on.
    SetButton(Screen_.MainButton, "Ok", !IsNetwork() && Table_.TurnState == 4);
    RepaintButtons();
    Sound(bid == BidPass ? "WDiPass" : "WDiPlay");
    if (IsNetwork()) AfterOwnBid();
}

void Engine::EnterOwnDrawing() {
    Screen_.MainButton.Enabled = true;
    Screen_.SecondButton.Enabled = true;
    SayTotal(3);
    // Above 19 taking is closed while That's All stays available.
    if (Table_.Seat(3).Total > 19) Screen_.MainButton.Enabled = false;
    RepaintButtons();
}

void Engine::StartDrawing() {
    SayAllNames();
    // Drawing starts at the first seat. Example: FirstSeat 2 gives state 12, which the computer
    // tick handles.
    Table_.TurnState = static_cast<std::uint8_t>(Table_.FirstSeat + 10);
    SetButton(Screen_.MainButton, "Take Card...", false);
    SetButton(Screen_.SecondButton, "That`s All", false);
    RepaintButtons();
    if (IsNetwork()) AnnounceStartOfDrawing();
    if (Table_.TurnState == 13) EnterOwnDrawing();
}

void Engine::HumanTakeCard() {
    TakeCard(3);
    UpdateOutcome(3);
    TSeat& seat = Table_.Seat(3);
    if (seat.Total == 20 || seat.Total == 21 || seat.Outcome == OutcomeGallery) Screen_.MainButton.Enabled = false;
    // A Picture Gallery hand is never burnt, even above 21; any other total of 22 or more, for
    // example 23, burns and closes taking.
    if (seat.Total < 22 || seat.Outcome == OutcomeGallery) {
        SayTotal(3);
    } else {
        seat.Outcome = OutcomeBurnt;
        Say(3, W("You Wear Out") + ":  " + std::to_string(seat.Total), CaptionRed);
        Sound("WKoloNo");
        Screen_.MainButton.Enabled = false;
    }
    RepaintButtons();
    if (IsNetwork()) AnnounceCard(3);
}

void Engine::HumanThatsAll() {
    Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(Table_.TurnState, Table_.FirstSeat));
    Say(3, W("That`s All"), CaptionBlue);
    // The main button is of no use until the cards can be opened.
    SetButton(Screen_.MainButton, "OK", false);
    // Only a local game can open the cards at once, when the player is the last to finish.
    if (!IsNetwork() && Table_.TurnState == 14) SetButton(Screen_.MainButton, "Open Cards", true);
    Screen_.SecondButton.Enabled = false;
    RepaintButtons();
    Sound("WDiPass");
    if (IsNetwork()) {
        Screen_.MainButton.Enabled = false;
        RepaintButtons();
        AfterOwnThatsAll();
    }
}

void Engine::OpenCards() {
    if (IsNetwork()) {
        OpenCardsNetwork();
        return;
    }
    SayAllNames();
    // Hands open in play order with a 200 ms pause between them before phase 1 of the settlement.
    for (int i = 1; i <= 3; ++i) {
        ShowOutcome(Table_.Order[static_cast<std::size_t>(i)]);
        View_.Pause(200);
    }
    SettleRound(1);
    Table_.TurnState = 15;
    SetButton(Screen_.MainButton, "The result of a Round", true);
    RepaintButtons();
}

void Engine::ResultOfRound() {
    SettleRound(2);
    const bool last = Table_.RoundNo == Table_.RoundsPerGame;
    Table_.TurnState = last ? 17 : 16;
    if (IsNetwork()) {
        ResultOfRoundNetwork(Table_.TurnState);
        return;
    }
    SetButton(Screen_.MainButton, last ? "To sum up of game" : "Next Round", true);
    RepaintButtons();
}

// ---------------------------------------------------------------- the computer tick

void Engine::ComputerTick() {
    // Runs only in a game against the computer, while the tick runs and the round is under way.
    if (!Table_.TableActive || IsNetwork()) return;
    if (!Screen_.TickRunning || Table_.Phase != 2) return;
    const int state = Table_.TurnState;
    if (state == 1 || state == 2) {
        RecordBid(state, 0);
        Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(state, Table_.FirstSeat));
        // When it is the player's turn to bid, all three bid buttons open; at state 4 "OK" starts
        // the drawing.
        if (Table_.TurnState == 3) {
            Screen_.MainButton.Enabled = Screen_.SecondButton.Enabled = Screen_.ThirdButton.Enabled = true;
        } else if (Table_.TurnState == 4) {
            SetButton(Screen_.MainButton, "OK", true);
        }
        RepaintButtons();
        return;
    }
    if (state == 11 || state == 12) {
        const int seat = state - 10;
        if (DrawDecision(seat)) {
            TakeCard(seat);
            // TurnState is left unchanged, so the next tick decides again for the same seat with
            // its new card.
            return;
        }
        Say(seat, W("That`s All"), CaptionBlue);
        Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(state, Table_.FirstSeat));
        Sound("WDiPass");
        // At 13 the player draws; at 14 everyone has finished and "OK" opens the cards.
        if (Table_.TurnState == 13) {
            EnterOwnDrawing();
        } else if (Table_.TurnState == 14) {
            SetButton(Screen_.MainButton, "OK", true);
            RepaintButtons();
        }
    }
}

}  // namespace pelko
