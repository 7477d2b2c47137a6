// Where the program keeps its files.
//   Program folder: --home DIR, else $PELKO_HOME, else the folder of the executable.
//     Pelko.ini, Pelko.clb, Pelko.net, History/, GIFGame/.
//   Family folder: the parent of the program folder. Asset packages, the user file,
//     the radio, chat and news files shared by the maker's games.
#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

// Decides the program folder from the command line (--home DIR), the environment
// and the executable's folder. Call once at start-up, after QCoreApplication exists.
void InitProgramFolder(const QStringList& arguments);

// Sets the program folder directly (tests, tools).
void SetProgramFolder(const QString& folder);

// Absolute path of the program folder, without a trailing slash.
QString ProgramFolder();

// Absolute path of the family folder (the parent of the program folder).
QString FamilyFolder();

// A file in the program folder / in the family folder.
QString ProgramFile(const QString& name);
QString FamilyFile(const QString& name);

}  // namespace pelko
