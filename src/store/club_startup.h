// The start-up check of both club files, in the order the program runs it after
// reading the settings: the start read of Pelko.clb, then the check of Pelko.clb,
// then of Pelko.net. The result says what the window must show and whether the
// program must end.
#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

class Words;

struct ClubStartUp {
    QStringList Messages;      // message boxes to show, in order (errors end the program)
    bool EndProgram = false;   // a club file is missing or altered
    bool Russian = false;      // Pelko.clb asks for a Russian start: Language := 1
    bool SettingsSaveBlocked = false;  // Pelko.clb is not of the right shape: Pelko.ini is never saved
    QString Mark;              // the distribution mark of Pelko.clb ("idd" suppresses the start report)
};

// Checks Pelko.clb and Pelko.net in `programFolder`; sets ClubWriteBlocked.
ClubStartUp CheckClubFilesAtStart(const QString& programFolder, const Words& words);

}  // namespace pelko
