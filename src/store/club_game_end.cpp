/*
 * Runs the club and history steps at the end of a game and turns each file outcome into an
 * optional message key. The club steps read the club file of the current mode, change its lines
 * with the club_members helpers and rewrite it whole. WriteHistoryEntry fills one HisStr and
 * appends it to the history folder.
 */
#include "club_game_end.h"

#include "club_members.h"
#include "file_write.h"

namespace pelko {

namespace {
std::optional<QString> MessageFor(ClubWriteResult result) {
    // Only DiskError carries a message; Unchanged, Unreadable and every other result map to
    // nothing.
    if (result == ClubWriteResult::DiskError) return QString::fromLatin1(kErrorOfDiskWriting);
    return std::nullopt;
}
}  // namespace

QString ClubFilePath(const QString& programFolder, bool networkGame) {
    return programFolder + (networkGame ? QStringLiteral("/Pelko.net") : QStringLiteral("/Pelko.clb"));
}

QString HistoryFolder(const QString& programFolder) { return programFolder + QStringLiteral("/History"); }

ClubStepResult StoreClubLine(const QString& programFolder, const ClubLineStep& step) {
    const QString path = ClubFilePath(programFolder, step.NetworkGame);
    ClubStepResult result;
    ClubLines lines;
    // An unreadable file ends the step before any change, and no message key is set.
    if (!ReadClubLines(path, lines)) {
        result.Result = ClubWriteResult::Unreadable;
        return result;
    }
    // The old line goes and the new one comes in one write, so a failed write
    // never leaves the member out of the club.
    RemoveMemberLine(lines, step.OldPlace);
    // RemoveMemberLine changes nothing when OldPlace is outside 1..5, as for a new member.
    // BestCyclePlace stays 0 unless the cycle ended and the score entered the table.
    result.BestCyclePlace = StoreMemberLine(lines, AnsiBytes(QString::fromStdString(step.Line)), step.CycleEnded);
    result.Result = RewriteClubFile(path, lines);
    result.MessageKey = MessageFor(result.Result);
    return result;
}

ClubStepResult RemoveClubMember(const QString& programFolder, int place, bool networkGame) {
    ClubStepResult result;
    result.Result = RemoveMember(ClubFilePath(programFolder, networkGame), place);
    result.MessageKey = MessageFor(result.Result);
    return result;
}

std::optional<std::string> ClubPlayerRecords::MemberLine(int place, bool networkGame) {
    ClubLines lines;
    // A place outside 1..5, an unreadable file and a free place all give nothing.
    if (place < 1 || place > 5 || !ReadClubLines(ClubFilePath(programFolder_, networkGame), lines) ||
        MemberPlaceFree(lines[place - 1]))
        return std::nullopt;
    return AnsiText(lines[place - 1]).toStdString();
}

HistoryStepResult WriteHistoryEntry(const QString& programFolder, const HistoryEntryStep& step,
                                    const HistoryFormats& formats) {
    HisStr entry;
    entry.HName = QString::fromStdString(step.Names);
    // The games count of a history entry written here is always 1.
    entry.HKon = 1;
    entry.HRes = step.Result;
    entry.HRei = step.Rating;
    entry.Ac = static_cast<uint8_t>(step.Kind);
    HistoryStepResult result;
    result.Append = AppendHistoryEntry(HistoryFolder(programFolder), entry, formats);
    if (result.Append.Result != HistoryAppendResult::Written)
        result.MessageKey = QString::fromLatin1(kCannotSaveHistory);
    return result;
}

}  // namespace pelko
