// The engine of one machine: the table, the player's figures and what the player
// sees, driven only by the three buttons, the 200 ms computer tick and the
// messages of the other machines. Everything it shows, plays, waits for or sends
// goes out through TableView, Announcer and GameEndSteps.
//
// A window drives it like this: StartGame() when a game is chosen; the button
// handlers on clicks; ComputerTick() every 200 ms while TableView::SetComputerTick
// says the tick runs; ApplyDeal(), NoteStateMessage() and ApplyRemoteMove() with the
// parts of every text the LAN connection delivers, as RouteReceivedText() reads it;
// FinishGame()/LeaveTable() are reached through the buttons or the menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "announcer.h"
#include "game_end.h"
#include "player.h"
#include "random_source.h"
#include "records.h"
#include "messages.h"
#include "screen.h"
#include "table_view.h"
#include "words.h"

namespace pelko {

// Which machine this is.
struct NetworkSetup {
    int Role = 0;                 // 0 game against the computer, 1 server, 2 and 3 clients
    bool ThreePersons = true;     // network game with three humans; else the server's seat 2 is a computer
    int TournamentPosition = 0;   // 1..3 at an online tournament table, 0 otherwise
};

struct StepNotice;

class Engine {
public:
    Engine(TableView& view, RandomSource& random, const Words& words);

    // --- set-up (before StartGame) ---
    void SetNetwork(const NetworkSetup& setup);
    void SetAnnouncer(Announcer* announcer) { Announcer_ = announcer; }
    void SetGameEndSteps(GameEndSteps* steps) { GameEnd_ = steps; }
    void SetPlayerRecords(PlayerRecords* records) { Records_ = records; }
    // Rule options; on a client the deal message overwrites them.
    void SetRuleOptions(const TRuleOptions& options) { Options_ = options; }
    // The player who sits at seat 3 (kind and name; the figures are loaded at the game's start).
    void SetPlayer(const TPlayer& player) { Player_ = player; }
    // Names of seats 1 and 2 in a network game (seat 3 is the player's name).
    void SetSeatNames(std::string_view seat1, std::string_view seat2);
    // The next shuffles take these card numbers (1..36, 36 per deck) instead of
    // drawing them: replays of recorded deals and tests.
    void StackDecks(std::vector<int> cardNumbers);

    // --- ways in ---
    void StartGame() { NewRound(false); }
    void MainButtonClick();    // Button7
    void SecondButtonClick();  // Button8
    void ThirdButtonClick();   // Button12
    void ComputerTick();       // the 200 ms tick of a game against the computer
    // A text from the LAN connection is read once, by RouteReceivedText; its parts
    // come in through the next calls, in order. Relaying is the connection's job.
    // This machine as the router needs to know it:
    ReceivingMachine AsReceiver() const;
    // A state message arrived, whatever becomes of it (`move` is its decoded body, null
    // for one relayed or cut short): the round is under way, unless the message is
    // one from a round that is over.
    void NoteStateMessage(const StateBody* move) {
        if (!move || FitsTheRound(*move)) Table_.Phase = 2;
    }
    // One received state message, decoded whatever its routing mark.
    void ApplyRemoteMove(const StateBody& body);
    // A received deal (client): stores the deck and starts the round.
    void ApplyDeal(const ReceivedDeal& deal);
    // A deck dealt elsewhere, on a LAN client or at a tournament table: stores it,
    // places the opening cards by this machine's seat mapping and runs
    // NewRound(continueGame) without shuffling.
    void StartDealtRound(const TDeck& deck, const TRuleOptions& options, bool continueGame);
    // Leaving the table in the middle of a game, after the window asked "You want to
    // leave in the main menu?" and the player said yes.
    void LeaveTable();
    // A network game another machine ended (it left, or "abort" came): the table
    // stops and clears, and the game counts for nothing. Unlike LeaveTable the
    // player keeps the club place: this player did not walk away.
    void AbandonNetworkGame();
    // The hand-over after the summing-up; the second button calls it with seat 3's GameResult.
    void FinishGame(std::int32_t result);
    // Flips the hidden display flag that shows seats 1 and 2 face up.
    void ToggleOpenCards();
    // The score information as of the latest settlement ("General score").
    TCount ScoreInfo() const;

    // --- the operations of a round ---
    void NewRound(bool continueGame);
    void ShuffleDeck();
    void DealOpeningCards();
    void TakeCard(int seat);
    // Records and shows a bid; bid 0 lets the computer choose.
    void RecordBid(int seat, int bid);
    void OpeningOutcomes();
    void UpdateOutcome(int seat);
    void ShowOutcome(int seat);
    int RankValue(int seat) const;
    void SettleRound(int phase);
    void ComputeGameResults();
    int ChooseBid(int seat);
    bool DrawDecision(int seat);  // true = take a card

    // --- state ---
    const TTable& Table() const { return Table_; }
    const TableScreen& Screen() const { return Screen_; }
    const TRuleOptions& Options() const { return Options_; }
    const TPlayer& Player() const { return Player_; }
    const NetworkSetup& Network() const { return Net_; }
    bool WaitingFirstDeal() const { return WaitingFirstDeal_; }

private:
    bool IsNetwork() const { return Net_.Role != 0 || Net_.TournamentPosition != 0; }
    bool IsLanGame() const { return Net_.Role != 0; }
    bool IsTournament() const { return Net_.TournamentPosition != 0; }
    bool IsServer() const { return Net_.Role == 1; }
    bool IsClient() const { return Net_.Role == 2 || Net_.Role == 3; }
    bool TwoHumans() const { return IsLanGame() && !Net_.ThreePersons; }
    // This machine's place in the ring of roles (a tournament place plays a role too).
    int RingRole() const;
    // The seat of this machine that the computer plays in a two-human game (0 if none).
    int ComputerSeat() const;
    // The role whose human opens the cards of this round.
    int OpenerRole() const;

    std::string W(std::string_view english) const { return Words_.Word(english); }
    void Say(int seat, std::string text, char colour);
    void SayName(int seat);
    void SayAllNames();
    void SayTotal(int seat);
    void SayBid(int seat, int bid);
    void SayOutcomeCaption(int seat);
    void Plate(int seat, std::int32_t place, std::int32_t bid, std::int32_t dealResult, std::int32_t score);
    void SetButton(ActionButton& button, std::string_view english, bool enabled);
    void RepaintButtons();
    void RepaintHand(int seat);
    void RepaintPanel();
    void Sound(std::string_view name, bool wait = true);
    void SetTick(bool running);
    void EnterOwnDrawing();

    // Button steps.
    void StartRound();
    void HumanBid(int bid);
    void StartDrawing();
    void HumanTakeCard();
    void HumanThatsAll();
    void OpenCards();
    void ResultOfRound();
    void SumUpGame();

    // Whether a received state message belongs to this round at its present state.
    bool FitsTheRound(const StateBody& body) const;
    // Network steps (engine_network.cpp).
    void Announce(const StepNotice& notice);
    StateBody BodyFor(int receiverRole, const StepNotice& notice) const;
    void ComputerBidsFirst();
    void AfterOwnBid();
    void AfterOwnThatsAll();
    void ComputerDraws(bool afterBidding);
    void OpenCardsNetwork();
    void ResultOfRoundNetwork(int newState);
    void AnnounceStartOfDrawing();
    void AnnounceCard(int seat);
    bool StartsNextRound(int ringRole) const;
    void SendDeal();

    TableView& View_;
    RandomSource& Random_;
    const Words& Words_;
    Announcer* Announcer_ = nullptr;
    GameEndSteps* GameEnd_ = nullptr;
    PlayerRecords* Records_ = nullptr;

    TTable Table_;
    TableScreen Screen_;
    TRuleOptions Options_;
    TPlayer Player_;
    NetworkSetup Net_;
    bool WaitingFirstDeal_ = false;
    std::vector<int> StackedDecks_;
    std::size_t StackedPos_ = 0;
};

}  // namespace pelko
