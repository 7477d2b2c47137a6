// The network side of the engine: announcing this machine's steps, playing the
// computer seat of a two-human game, opening the cards, and applying what the
// other machines send.
#include "engine.h"

#include "hand.h"
#include "seating.h"
#include "step_notice.h"

namespace pelko {
namespace {

// The table place that plays a ring role at a tournament table.
int PositionOfRingRole(int role) {
    static constexpr int Positions[4] = {0, 3, 1, 2};
    return role >= 1 && role <= 3 ? Positions[role] : 0;
}

bool ValidTurnState(int state) {
    return (state >= 1 && state <= 4) || (state >= 11 && state <= 17) || state == 20;
}

}  // namespace

int Engine::OpenerRole() const {
    const int firstRole = RoleOfSeat(Table_.FirstSeat, RingRole());
    if (!TwoHumans()) return firstRole;
    // Two humans: the computer seat is role 3. When it draws last the first client,
    // which plays it, opens; when it acts first the server opens.
    if (firstRole == 1) return 2;
    if (firstRole == 3) return 1;
    return 2;
}

bool Engine::StartsNextRound(int ringRole) const {
    // Only the server (at a tournament table, place 1) starts the next round.
    return IsTournament() ? PositionOfRingRole(ringRole) == 1 : ringRole == 1;
}

StateBody Engine::BodyFor(int receiver, const StepNotice& notice) const {
    const int me = RingRole();
    auto seatFor = [&](int localSeat) { return SeatOfRole(RoleOfSeat(localSeat, me), receiver); };
    StateBody body;
    for (int s = 1; s <= 3; ++s) {
        const char code = notice.SeatCodes[static_cast<std::size_t>(s)];
        if (code != 'i') body.SeatCodes[static_cast<std::size_t>(seatFor(s))] = code;
    }
    if (notice.CardSeat != 0) body.CardSeat = static_cast<char>('0' + seatFor(notice.CardSeat));
    if (notice.OutcomeSeat != 0) body.OutcomeSeat = static_cast<char>('0' + seatFor(notice.OutcomeSeat));
    body.Settlement = notice.Settlement;
    body.MainCaption = notice.MainCaption;
    body.SecondCaption = notice.SecondCaption;
    if (!notice.WithTurn) return body;

    int state = Table_.TurnState;
    if (state >= 1 && state <= 3) state = seatFor(state);
    else if (state >= 11 && state <= 13) state = 10 + seatFor(state - 10);
    body.TurnState = {static_cast<char>('0' + state / 10), static_cast<char>('0' + state % 10)};

    // The receiver's buttons for the state it enters.
    const TSeat& receiverSeat = Table_.Seat(SeatOfRole(receiver, me));
    switch (state) {
    case 3:
        body.Enable = {'e', 'e', 'e'};
        body.MainCaption = '2';
        break;
    case 13:
        body.Enable = {receiverSeat.Total > 19 ? 'd' : 'e', 'e', 'i'};
        body.MainCaption = '4';
        body.SecondCaption = '2';
        if (body.SeatCodes[3] == 'i') body.SeatCodes[3] = 'o';  // the receiver sees its total
        break;
    case 4:
        if (RoleOfSeat(Table_.FirstSeat, me) == receiver) {  // the first seat starts the drawing
            body.Enable = {'e', 'd', 'd'};
            body.MainCaption = '3';
        }
        break;
    case 14:
        if (OpenerRole() == receiver) {
            body.Enable = {'e', 'i', 'i'};
            body.MainCaption = '5';
        }
        break;
    case 15: body.MainCaption = '6'; break;
    case 16:
        body.MainCaption = '8';
        if (StartsNextRound(receiver)) body.Enable = {'e', 'i', 'i'};
        break;
    case 17:
        body.MainCaption = '7';
        if (!IsTournament() || StartsNextRound(receiver)) body.Enable = {'e', 'i', 'i'};
        break;
    default: break;
    }
    return body;
}

void Engine::Announce(const StepNotice& notice) {
    if (!Announcer_ || !IsNetwork()) return;
    const int me = RingRole();
    const int previous = PreviousRole(me);
    const int next = NextRole(me);
    // In a two-human game role 3 is the computer seat: nobody sends to it.
    const bool toPrevious = !(TwoHumans() && previous == 3);
    const bool toNext = !(TwoHumans() && next == 3);
    const int senderDigit = IsTournament() ? Net_.TournamentPosition : me;
    const int markRole = IsTournament() ? 0 : me;
    auto target = [&](int role) { return IsTournament() ? PositionOfRingRole(role) : role; };
    if (toPrevious)
        Announcer_->SendState(target(previous), StateMessage(senderDigit, BodyFor(previous, notice),
                                                             RoutingMark(markRole, false, Net_.TournamentPosition)));
    if (toPrevious && toNext) View_.Pause(200);
    if (toNext)
        Announcer_->SendState(target(next), StateMessage(senderDigit, BodyFor(next, notice),
                                                         RoutingMark(markRole, true, Net_.TournamentPosition)));
}

void Engine::AnnounceStartOfDrawing() {
    StepNotice notice;
    notice.SeatCodes = {'#', 'n', 'n', 'n'};
    notice.MainCaption = '4';
    notice.SecondCaption = '2';
    Announce(notice);
}

void Engine::AnnounceCard(int seat) {
    StepNotice notice;
    notice.CardSeat = seat;
    notice.WithTurn = false;
    Announce(notice);
}

// ---------------------------------------------------------------- the computer seat of two humans

void Engine::ComputerBidsFirst() {
    const int computer = ComputerSeat();
    RecordBid(computer, 0);
    Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(Table_.TurnState, Table_.FirstSeat));
    StepNotice notice;
    notice.SeatCodes[static_cast<std::size_t>(computer)] = static_cast<char>('0' + Table_.Seat(computer).Bid);
    Announce(notice);
    View_.Pause(1000);
}

void Engine::AfterOwnBid() {
    StepNotice notice;
    notice.SeatCodes[3] = static_cast<char>('0' + Table_.Seat(3).Bid);
    Announce(notice);
    const int computer = ComputerSeat();
    if (Net_.Role != 2 || computer == 0) return;
    if (Table_.TurnState == computer) {
        View_.Pause(1000);
        RecordBid(computer, 0);
        Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(Table_.TurnState, Table_.FirstSeat));
        StepNotice bid;
        bid.SeatCodes[static_cast<std::size_t>(computer)] = static_cast<char>('0' + Table_.Seat(computer).Bid);
        Announce(bid);
    } else if (Table_.TurnState == 4 && Table_.FirstSeat == computer) {
        ComputerDraws(true);
    }
}

void Engine::AfterOwnThatsAll() {
    StepNotice notice;
    notice.SeatCodes[3] = 'a';
    Announce(notice);
    const int computer = ComputerSeat();
    if (Net_.Role != 2 || computer == 0) return;
    if (Table_.TurnState == 10 + computer) {
        ComputerDraws(false);
    } else if (Table_.TurnState == 14 && Table_.FirstSeat == computer) {
        // This human drew last: reveal the computer seat to the server, which opens.
        View_.Pause(1000);
        SayName(2);
        SayName(3);
        ShowOutcome(computer);
        StepNotice reveal;
        reveal.SeatCodes = {'#', 'n', 'n', 'n'};
        reveal.OutcomeSeat = computer;
        Announce(reveal);
    }
}

void Engine::ComputerDraws(bool afterBidding) {
    const int computer = ComputerSeat();
    View_.Pause(1000);
    if (afterBidding) {
        SayAllNames();
        View_.Pause(500);
        Table_.TurnState = static_cast<std::uint8_t>(Table_.FirstSeat + 10);
        SetButton(Screen_.MainButton, "Take Card...", false);
        SetButton(Screen_.SecondButton, "That`s All", false);
        RepaintButtons();
        AnnounceStartOfDrawing();
    }
    for (;;) {
        const std::uint8_t before = Table_.Seat(computer).Count;
        if (!DrawDecision(computer)) break;
        TakeCard(computer);
        if (Table_.Seat(computer).Count == before) break;  // the deck is exhausted
        UpdateOutcome(computer);
        AnnounceCard(computer);
        View_.Pause(500);
    }
    Say(computer, W("That`s All"), CaptionBlue);
    Sound("WDiPass");
    Table_.TurnState = static_cast<std::uint8_t>(NextSeatState(Table_.TurnState, Table_.FirstSeat));
    StepNotice stop;
    stop.SeatCodes[static_cast<std::size_t>(computer)] = 'a';
    Announce(stop);
    if (Table_.TurnState == 14 && OpenerRole() == RingRole()) {
        SetButton(Screen_.MainButton, "Open Cards", true);
        RepaintButtons();
    }
}

// ---------------------------------------------------------------- opening and the result

void Engine::OpenCardsNetwork() {
    Screen_.MainButton.Enabled = false;
    RepaintButtons();
    SayAllNames();
    // Every machine reveals the hands in acting order; the last notice carries the
    // first settlement, so each machine settles the round exactly once.
    for (int i = 1; i <= 3; ++i) {
        const int seat = Table_.Order[static_cast<std::size_t>(i)];
        ShowOutcome(seat);
        StepNotice notice;
        if (i == 1) notice.SeatCodes = {'#', 'n', 'n', 'n'};
        notice.OutcomeSeat = seat;
        notice.WithTurn = false;
        if (i == 3) {
            SettleRound(1);
            Table_.TurnState = 15;
            notice.Settlement = '1';
            notice.WithTurn = true;
        }
        Announce(notice);
        View_.Pause(200);
    }
    SetButton(Screen_.MainButton, "The result of a Round", true);
    RepaintButtons();
}

void Engine::ResultOfRoundNetwork(int newState) {
    StepNotice notice;
    notice.Settlement = '2';
    Announce(notice);
    if (newState == 17)
        SetButton(Screen_.MainButton, "To sum up of game", !IsTournament() || StartsNextRound(RingRole()));
    else
        SetButton(Screen_.MainButton, "Next Round", StartsNextRound(RingRole()));
    RepaintButtons();
}

void Engine::SendDeal() {
    if (!Announcer_) return;
    const std::string message = DealMessage(Table_.Deck, Options_);
    Announcer_->SendDeal(2, message);
    if (Net_.ThreePersons) Announcer_->SendDeal(3, message);
}

void Engine::AbandonNetworkGame() {
    SetTick(false);
    Table_.TableActive = false;
    Screen_.ThirdButton.Visible = false;
    View_.ClearTable();
}

// ---------------------------------------------------------------- receiving

ReceivingMachine Engine::AsReceiver() const {
    ReceivingMachine machine;
    machine.Server = IsServer();
    machine.Client = IsClient();
    machine.Tournament = IsTournament();
    machine.ThreePersons = Net_.ThreePersons;
    return machine;
}

void Engine::ApplyDeal(const ReceivedDeal& deal) {
    if (!IsClient()) return;
    if (WaitingFirstDeal_) NewRound(false);  // the game had not been started here yet
    StartDealtRound(deal.Deck, deal.Options, true);
}

void Engine::StartDealtRound(const TDeck& deck, const TRuleOptions& options, bool continueGame) {
    Table_.Deck = deck;
    Options_ = options;
    DealOpeningCards();
    NewRound(continueGame);
}

namespace {
// How far a round has come at a turn state: bidding, all bid, drawing, all drawn,
// opened, result; -1 for states that stand outside the order (0, the end 20).
int RoundStage(int state) {
    if (state >= 1 && state <= 3) return 0;
    if (state == 4) return 1;
    if (state >= 11 && state <= 13) return 2;
    if (state == 14) return 3;
    if (state == 15) return 4;
    if (state == 16 || state == 17) return 5;
    return -1;
}
}  // namespace

bool Engine::FitsTheRound(const StateBody& body) const {
    const int now = Table_.TurnState;
    // The first settlement comes once every hand is drawn, the second once the hands
    // are open: anything else is a slow relay from a round that is over.
    if (body.Settlement == '1' && !(now >= 11 && now <= 14)) return false;
    if (body.Settlement == '2' && now != 15) return false;
    const char d1 = body.TurnState[0], d2 = body.TurnState[1];
    if (d1 >= '0' && d1 <= '9' && d2 >= '0' && d2 <= '9') {
        const int stage = RoundStage((d1 - '0') * 10 + (d2 - '0'));
        const int stageNow = RoundStage(now);
        if (stage >= 0 && stageNow >= 0 && stage < stageNow) return false;  // it would set the round back
    }
    return true;
}

void Engine::ApplyRemoteMove(const StateBody& body) {
    if (!Table_.TableActive) return;
    // A message that does not belong to where this round stands (it came late, behind
    // the next deal) would set the table back and stall the game: it is left alone.
    if (!FitsTheRound(body)) return;
    Table_.Phase = 2;
    // 1, 2. Buttons.
    ActionButton* buttons[3] = {&Screen_.MainButton, &Screen_.SecondButton, &Screen_.ThirdButton};
    for (int i = 0; i < 3; ++i) {
        if (body.Enable[static_cast<std::size_t>(i)] == 'e') buttons[i]->Enabled = true;
        if (body.Enable[static_cast<std::size_t>(i)] == 'd') buttons[i]->Enabled = false;
    }
    if (const std::string_view word = MainCaptionWord(body.MainCaption); !word.empty())
        SetButton(Screen_.MainButton, word, Screen_.MainButton.Enabled);
    if (const std::string_view word = SecondCaptionWord(body.SecondCaption); !word.empty())
        SetButton(Screen_.SecondButton, word, Screen_.SecondButton.Enabled);
    // 3. What each seat says.
    for (int s = 1; s <= 3; ++s) {
        switch (body.SeatCodes[static_cast<std::size_t>(s)]) {
        case 'd': Say(s, std::string(), CaptionYellow); break;
        case 'n': SayName(s); break;
        case '1': RecordBid(s, BidFirst); break;
        case '2': RecordBid(s, BidFirstSecond); break;
        case '3': RecordBid(s, BidPass); break;
        case 'a':
            Say(s, W("That`s All"), CaptionBlue);
            Sound("WDiPass");
            break;
        case 'o': SayOutcomeCaption(s); break;
        default: break;
        }
    }
    // 4..6. A card, an opened hand, a settlement.
    if (body.CardSeat >= '1' && body.CardSeat <= '3') {
        TakeCard(body.CardSeat - '0');
        UpdateOutcome(body.CardSeat - '0');
    }
    if (body.OutcomeSeat >= '1' && body.OutcomeSeat <= '3') ShowOutcome(body.OutcomeSeat - '0');
    if (body.Settlement == '1' || body.Settlement == '2') SettleRound(body.Settlement - '0');
    // 7. The turn state.
    const char d1 = body.TurnState[0], d2 = body.TurnState[1];
    if (d1 >= '0' && d1 <= '9' && d2 >= '0' && d2 <= '9') {
        const int state = (d1 - '0') * 10 + (d2 - '0');
        if (ValidTurnState(state)) {
            Table_.TurnState = static_cast<std::uint8_t>(state);
            // No human may draw on 20, 21 or Moscow, whatever the sender wrote.
            if (state == 13 && Table_.Seat(3).Total > 19) Screen_.MainButton.Enabled = false;
        }
    }
    RepaintButtons();
}

}  // namespace pelko
