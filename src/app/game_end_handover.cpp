/*
 * Carries out the engine's game-end steps and player-record queries for the main window. Club and
 * history files are handled here under the program folder. Everything else goes to callbacks the
 * window sets, and an unset callback makes that step do nothing, or return nothing for the record
 * queries. StoreClubLine keeps the cycle place it got, and ShowCycleAward reads it later, so the
 * club line must be stored before the award is shown.
 */
#include "game_end_handover.h"

#include "club_file.h"
#include "club_game_end.h"
#include "cp1251.h"
#include "program_folders.h"

namespace pelko {

std::optional<OnlineGameRecord> GameEndHandover::UpdateOnlineRecord(const TPlayer& player, std::int32_t result) {
    // Without an online callback, there is no rated record to update.
    return OnUpdateOnlineRecord ? OnUpdateOnlineRecord(player, result) : std::nullopt;
}

std::optional<OnlineGameRecord> GameEndHandover::OnlineRecord() {
    return OnOnlineRecord ? OnOnlineRecord() : std::nullopt;
}

void GameEndHandover::WriteHistoryEntry(const HistoryEntryStep& entry) {
    const HistoryStepResult r = pelko::WriteHistoryEntry(ProgramFolder(), entry);
    // File failures come back as a message key, which is shown only if the window set OnError.
    if (r.MessageKey && OnError) OnError(*r.MessageKey);
}

void GameEndHandover::PostStatistics(const StatisticsStep& post) {
    if (OnStatistics) OnStatistics(post);
}

void GameEndHandover::StoreClubLine(const ClubLineStep& step) {
    const ClubStepResult r = pelko::StoreClubLine(ProgramFolder(), step);
    // Overwritten on every store, including with 0 when the score did not make the ten best.
    bestCyclePlace_ = r.BestCyclePlace;
    if (r.MessageKey && OnError) OnError(*r.MessageKey);
}

void GameEndHandover::CloseConnections() {
    if (OnCloseConnections) OnCloseConnections();
}

void GameEndHandover::ShowCycleAward(const CycleAwardStep& award) {
    if (OnAward) OnAward(bestCyclePlace_, award);
}

void GameEndHandover::OfferWorldTopTen(std::int32_t totalAfter) {
    if (OnWorldTopTen) OnWorldTopTen(totalAfter);
}

void GameEndHandover::PostOnlineCycle(std::int32_t totalAfter) {
    if (OnOnlineCycle) OnOnlineCycle(totalAfter);
}

void GameEndHandover::RemoveClubMember(int place, bool networkGame) {
    const ClubStepResult r = pelko::RemoveClubMember(ProgramFolder(), place, networkGame);
    if (r.MessageKey && OnError) OnError(*r.MessageKey);
}

void GameEndHandover::ReturnToMenu() {
    if (OnReturnToMenu) OnReturnToMenu();
}

std::optional<std::string> GameEndHandover::MemberLine(int place, bool networkGame) {
    // The club has five member places; any other place gives no line.
    if (place < 1 || place > 5) return std::nullopt;
    ClubLines lines;
    if (!ReadClubLines(ClubFilePath(ProgramFolder(), networkGame), lines)) return std::nullopt;
    const QByteArray& line = lines[size_t(place - 1)];
    // The club file holds CP1251 text, which is turned into UTF-8 here.
    return Cp1251ToUtf8(std::string_view(line.constData(), size_t(line.size())));
}

int MemberPlaceOf(const QString& clubPath, const QByteArray& line) {
    ClubLines lines;
    // An unreadable file and a line that matches no member both give 0; when lines repeat, the
    // lowest place wins.
    if (!ReadClubLines(clubPath, lines)) return 0;
    for (int i = 0; i < 5; ++i)
        if (lines[size_t(i)] == line) return i + 1;
    return 0;
}

}  // namespace pelko
