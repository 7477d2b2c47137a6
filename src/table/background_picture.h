// The table background: the picture/colour pair of the settings (built-in green
// felt or KavBackG03.dll), or BGLilu from the graphics package, scaled to the
// table unless the window has the smallest size.
#pragma once

#include <QImage>

namespace pelko {

class Attention;
class Words;
struct PictureSettings;

// With `fromGraphicsPackage`, loads BGLilu from KavCGraph1.dll; when that package
// is missing it reports it, clears settings.DecoratedWindows and
// settings.BackgroundFromPackage and returns false. Otherwise loads the pair
// (picture 0: no picture, success with a null image); a missing KavBackG03.dll is
// reported, the pair becomes picture 2 colour 0 and the built-in felt is used
// (result false, so the caller resets the setting too).
bool LoadBackground(PictureSettings& settings, bool fromGraphicsPackage, QImage* background,
                    const Words& words, Attention* attention);

}  // namespace pelko
