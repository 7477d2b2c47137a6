// The program's one set of settings and the moments it meets its file, Pelko.ini
// in the program folder.
#pragma once

#include "settings.h"

namespace pelko {

// The settings of this run (global for the program's life).
TSettings& Settings();

// Start-up: every value to its default, then Pelko.ini is read. `mrX` is the
// "Mr.X" word of the current language. True when the reading got to its end
// (the start-up then fetches the service's bootstrap page).
bool ReadSettings(const QString& mrX = QStringLiteral("Mr.X"));

// Set from the club files' start-up check: while set, Pelko.ini is never written.
void SetSettingsSaveBlocked(bool blocked);
bool SettingsSaveBlocked();

// Writes Pelko.ini (at exit, after the start report, after the "I like" vote).
// Failed: show "Can`t save options!" (error icon, OK); the old file stays.
SettingsWriteResult WriteSettings();

}  // namespace pelko
