// The end of a game: summing up, the hand-over when the player leaves after it,
// and leaving in the middle.
#include "engine.h"

#include "text_columns.h"

namespace pelko {

// Closes the game on this machine. Turn state 20 is the end state, which RoundStage leaves outside
// the round order. Seat 3 is the local player's seat, so its game result becomes the player's
// result. Example: TotalBefore 120 and a result of −30 give TotalAfter 90. A result of 0 plays the
// good sound, and the score window is skipped at tournaments.
void Engine::SumUpGame() {
    Screen_.MainButton.Enabled = false;
    SetButton(Screen_.SecondButton, "Exit to menu", true);
    Table_.GameOver = true;
    Table_.TurnState = 20;
    Table_.GameFinished = true;
    RepaintButtons();
    for (int s = 1; s <= 3; ++s) Plate(s, PlateClear, PlateClear, PlateClear, Table_.Seat(s).GameResult);
    Sound(Table_.Seat(3).GameResult < 0 ? "WKoBads" : "WKoGood", false);
    Player_.ResultSoFar = Table_.Seat(3).GameResult;
    Player_.TotalAfter = Player_.TotalBefore + Player_.ResultSoFar;
    if (!IsTournament()) View_.ShowScoreInfo(ScoreInfo());
}

// If both the online and the tournament flag held, the tournament record would win, because it is
// assigned last. Without Records_ the context keeps its default record.
TCount Engine::ScoreInfo() const {
    TCount count;
    ScoreInfoContext context;
    context.OnlineRating = Player_.Kind == PlayerKindOnline;
    context.Tournament = IsTournament();
    if (Records_) {
        if (context.OnlineRating) context.Record = Records_->OnlineRecord();
        if (context.Tournament) context.Record = Records_->TournamentRecord();
    }
    FillScoreInfo(count, Player_, context);
    return count;
}

// A GameNo that is a multiple of GamesPerCycle ends a cycle. A GameNo of 0 does too.
void Engine::FinishGame(std::int32_t result) {
    const bool online = Player_.Kind == PlayerKindOnline;
    const bool clubPlayer = !online && !IsTournament();  // club, new and LAN players
    const bool cycleEnded = Player_.GameNo % GamesPerCycle == 0;
    SetTick(false);
    Table_.TableActive = false;
    // 1.
    View_.ClearTable();
    // 2. Online rating play: the online record first.
    std::optional<OnlineGameRecord> record;
    // This runs before the rating step because online play takes its new rating from the written
    // record. When the player gave up, the record is empty and the old rating is kept.
    if (online && GameEnd_) record = GameEnd_->UpdateOnlineRecord(Player_, result);
    // 3. The new rating.
    if (!IsTournament()) {
        // At a tournament NewRating is left as it was, and the club line and history entry below
        // still use it.
        if (online)
            Player_.NewRating = record ? record->Rating : Player_.Rating;
        else
            Player_.NewRating = LocalRating(Player_.GamesText, Player_.GameNo, result, Player_.Rating);
    }
    if (GameEnd_) {
        // 4. The club line and the history entry.
        ClubLineStep club;
        club.Line = BuildClubLine(Player_.Name, Player_.NewRating, Player_.GameNo, Player_.TotalAfter, Player_.PasswordCode);
        // Kind values 1 to 5 are the player's club place. Any other kind counts as a new player,
        // place 0.
        club.OldPlace = Player_.Kind >= 1 && Player_.Kind <= 5 ? Player_.Kind : 0;
        club.NetworkGame = IsLanGame();
        club.CycleEnded = cycleEnded;
        HistoryEntryStep history;
        if (IsNetwork()) {
            // The local seat 3 comes first, then seats 1 and 2. At a tournament Utf8Mid cuts the
            // joined names to their first 51.
            history.Names = Table_.Seat(3).Name + "/" + Table_.Seat(1).Name + "/" + Table_.Seat(2).Name;
            if (IsTournament()) history.Names = Utf8Mid(history.Names, 0, 51);
        } else {
            history.Names = Player_.Name;
        }
        history.Result = result;
        history.Rating = Player_.NewRating;
        // Tournament takes priority over online, online over LAN, and LAN over a game against the
        // computer.
        history.Kind = IsTournament() ? HistoryKindTournament
                       : online      ? HistoryKindOnline
                       : IsLanGame() ? HistoryKindNetwork
                                     : HistoryKindComputer;
        GameEnd_->WriteHistoryEntry(history);
        // 5. Statistics.
        StatisticsStep post;
        // Local games count a game, a finished cycle and the amount won or lost. A result of 0
        // sets neither amount. In network games only the server counts a network game, and only
        // tournament position 1 counts a tournament game.
        if (!IsNetwork()) {
            post.GamesPlayed = 1;
            post.CyclesCompleted = cycleEnded ? 1 : 0;
            if (result > 0) post.AmountWon = result;
            if (result < 0) post.AmountLost = -result;
        } else if (IsServer()) {
            post.NetworkGames = 1;
        } else if (IsTournament() && Net_.TournamentPosition == 1) {
            post.TournamentGames = 1;
        }
        // The post is skipped when no game counter was set, for example on a LAN client.
        if (post.GamesPlayed || post.NetworkGames || post.TournamentGames) GameEnd_->PostStatistics(post);
        // 6.
        if (!cycleEnded && result != 0) Sound(result > 0 ? "WKoGood" : "WKoBads", false);
        // 7.
        if (clubPlayer) GameEnd_->StoreClubLine(club);
        // 8.
        if (IsNetwork()) GameEnd_->CloseConnections();
        // 9.
        if (cycleEnded && clubPlayer) {
            // Only club, new and LAN players get the award window. The world top-ten offer is also
            // limited to games outside the network.
            GameEnd_->ShowCycleAward({Player_.Name, Player_.TotalAfter, Player_.GameNo, IsLanGame()});
            if (!IsNetwork()) GameEnd_->OfferWorldTopTen(Player_.TotalAfter);
        }
        // 10.
        if (online && record && record->KonL == 0) GameEnd_->PostOnlineCycle(Player_.TotalAfter);
        // 11.
        GameEnd_->ReturnToMenu();
    } else if (!cycleEnded && result != 0) {
        // Without the game-end steps, only the result sound plays.
        Sound(result > 0 ? "WKoGood" : "WKoBads", false);
    }
}

// Unlike FinishGame, leaving in the middle writes no history and posts no statistics. A club
// member at place 1 to 5 loses the club line, except at tournaments.
void Engine::LeaveTable() {
    SetTick(false);
    Table_.TableActive = false;
    View_.ClearTable();
    if (!GameEnd_) return;
    if (!IsTournament() && Player_.Kind >= 1 && Player_.Kind <= 5) GameEnd_->RemoveClubMember(Player_.Kind, IsLanGame());
    if (IsNetwork()) GameEnd_->CloseConnections();
    GameEnd_->ReturnToMenu();
}

}  // namespace pelko
