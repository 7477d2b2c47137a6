// The user file KavUser.kav in the family folder, shared by the family's games:
// three lines ending in CR LF, Windows-1251: "Kav User File", the nick, and the
// password in scrambled form.
#pragma once

#include <QString>

#include <optional>

namespace pelko {

inline constexpr const char* UserFileName = "KavUser.kav";

struct UserFileEntry {
    QString Nick;
    QString PwC;  // scrambled password
};

// Nothing when the file is missing, unreadable or its first line is not "Kav User File".
std::optional<UserFileEntry> ReadUserFile(const QString& path);
bool WriteUserFile(const QString& path, const QString& nick, const QString& password);
bool DeleteUserFile(const QString& path);

// The reversible scrambling of the password in the file (the program's string
// cipher: every copy reads what another wrote).
QString ScramblePassword(const QString& password);
// Nothing when `scrambled` is not a scrambled password.
std::optional<QString> UnscramblePassword(const QString& scrambled);

// The password as the start-up login sends it: every blank, "#" and "$" becomes "-".
QString StartupPassword(const QString& password);

}  // namespace pelko
