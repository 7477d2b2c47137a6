// The version and release date shown on the title screen and in the about window.
#pragma once

#include <QDate>
#include <QString>

namespace pelko {

// "V 5.7f": the version on the title screen and in the about window.
inline constexpr const char* kProgramVersion = "5.7f";
inline const QDate kReleaseDate{2026, 12, 12};
// The release date written out in the language's own long form.
QString ReleaseDateText(int language);

}  // namespace pelko
