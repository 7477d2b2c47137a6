/*
 * Resolves the absolute folder where the program keeps its files, and derives from it the parent
 * family folder and paths of files in either one. The chosen folder is held in one function-local
 * static string. InitProgramFolder or SetProgramFolder fills it, and ProgramFolder falls back to
 * the executable's folder on first use if neither has run.
 */
#include "program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelko {

namespace {
QString& Folder() {
    static QString folder;
    return folder;
}
}  // namespace

void InitProgramFolder(const QStringList& arguments) {
    const int at = arguments.indexOf(QStringLiteral("--home"));
    // A trailing --home with no value after it is ignored, and the search goes on to the
    // environment variable.
    if (at >= 0 && at + 1 < arguments.size()) {
        SetProgramFolder(arguments.at(at + 1));
        return;
    }
    const QString env = qEnvironmentVariable("PELKO_HOME");
    if (!env.isEmpty()) {
        SetProgramFolder(env);
        return;
    }
    SetProgramFolder(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const QString& folder) {
    Folder() = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString ProgramFolder() {
    if (Folder().isEmpty()) SetProgramFolder(QCoreApplication::applicationDirPath());
    return Folder();
}

QString FamilyFolder() {
    const QString folder = ProgramFolder();
    // The root folder has no parent, so it serves as its own family folder.
    if (folder == QLatin1String("/")) return folder;
    return QFileInfo(folder).absolutePath();
}

QString ProgramFile(const QString& name) { return ProgramFolder() + QLatin1Char('/') + name; }
QString FamilyFile(const QString& name) { return FamilyFolder() + QLatin1Char('/') + name; }

}  // namespace pelko
