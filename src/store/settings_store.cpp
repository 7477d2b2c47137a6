/*
 * Keeps the run's one settings object and a save-block flag, each as a function-local static, and
 * sends all reading and writing through the path of Pelko.ini in the program folder.
 */
#include "settings_store.h"

#include "program_folders.h"

namespace pelko {

namespace {
bool& SaveBlocked() {
    static bool blocked = false;
    return blocked;
}
QString SettingsPath() { return ProgramFile(QStringLiteral("Pelko.ini")); }
}  // namespace

TSettings& Settings() {
    static TSettings settings;
    return settings;
}

bool ReadSettings(const QString& mrX) {
    const SettingsReadResult read = ReadSettingsFile(SettingsPath(), mrX);
    // The values read replace the whole set even when the reading stopped early, and the return
    // value only reports how far it got.
    Settings() = read.Values;
    return read.ReadComplete;
}

void SetSettingsSaveBlocked(bool blocked) { SaveBlocked() = blocked; }
bool SettingsSaveBlocked() { return SaveBlocked(); }

SettingsWriteResult WriteSettings() { return WriteSettingsFile(SettingsPath(), Settings(), SaveBlocked()); }

}  // namespace pelko
