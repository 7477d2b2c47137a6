/*
 * Reads the start settings of Pelko.clb, then checks Pelko.clb and Pelko.net in turn and collects
 * each non-empty check message. The first file that fails ends the walk, marks the program to end
 * and blocks saving the settings. Only Pelko.clb supplies the mark.
 */
#include "club_startup.h"

#include "club_file.h"

namespace pelko {

ClubStartUp CheckClubFilesAtStart(const QString& programFolder, const Words& words) {
    ClubStartUp result;
    const QString local = programFolder + QStringLiteral("/Pelko.clb");
    const ClubStart start = ReadClubStart(local);
    result.Russian = start.Russian;
    result.SettingsSaveBlocked = !start.LayoutRight;
    for (const QString& path : {local, programFolder + QStringLiteral("/Pelko.net")}) {
        const ClubCheck check = CheckClubFile(path);
        const QString message = ClubCheckMessage(check, path, words);
        if (!message.isEmpty()) result.Messages << message;
        if (!check.Ok()) {
            result.EndProgram = true;
            result.SettingsSaveBlocked = true;
            return result;
        }
        if (path == local) result.Mark = check.Mark;
    }
    return result;
}

}  // namespace pelko
