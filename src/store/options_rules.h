// The rules of the Options window that need no widgets: which window sizes the
// screen can hold, how the back-change mode follows the chosen backs, the font
// scale range, the auxiliary-window design items and the salute boxes.
#pragma once

#include "settings.h"

#include <QString>
#include <QStringList>
#include <array>

namespace pelko {

// Window sizes as item indexes of the size list (value WindowSize - 1).
inline constexpr int kWindowSizeItems = 5;

// How many of the five size items a screen of w x h holds. Items are removed from the
// end, so the remaining indexes still equal WindowSize - 1.
int WindowSizeItemCount(int screenWidth, int screenHeight);

// Stores a new window size; any size but the small one turns GIF saving off.
void ApplyWindowSize(TSettings& settings, int windowSize);

// The back-change mode group: the item shown and which of its three items are enabled.
struct BackModeState {
    int Item = 0;  // 0 "To change decks", 1 "Always one", 2 "Random"
    std::array<bool, 3> Enabled{true, true, false};
    bool operator==(const BackModeState&) const = default;
};
// Backs 8..11 are sets of pictures that are always chosen at random.
bool BackStyleIsRandomSet(int backStyle);
// The group as the window opens.
BackModeState BackModeOnShow(int backStyle, bool backAlwaysOne);
// The group after another back has been chosen while it showed `current`.
BackModeState BackModeOnChange(int backStyle, const BackModeState& current);
// The value a click on the group's item stores (item 1 sets it, items 0 and 2 clear it).
inline bool BackAlwaysOneFromItem(int item) { return item == 1; }

// Font scales are taken only within 50..150 percent.
inline constexpr int kFontScaleMin = 50;
inline constexpr int kFontScaleMax = 150;
// Stores the scale of font `font` (0..3) when it is within the range; false otherwise.
bool SetFontScale(TSettings& settings, int font, int scale);
// "Default": the four faces and scales as the program ships them.
void DefaultFonts(TSettings& settings);

// The auxiliary-window design list: 0 style 2, 1 style 1, 2 style 3 (undecorated), 3 decorated.
int AuxDesignItem(const TSettings& settings);
void ApplyAuxDesign(TSettings& settings, int item);
// Designs that need the interface graphics package (its pictures).
bool AuxDesignNeedsGraphics(int item);
// The graphics package is missing while a design needs it: back to the plain look
// (style 2, undecorated), and the design lists show their first items.
void ResetDesignWithoutGraphics(TSettings& settings);

// The salute boxes can be ticked only with the graphics package; without it they are
// unticked, which turns both salute values off.
void ApplySaluteAvailability(TSettings& settings, bool graphicsPresent);

// The background lists are disabled when both designs are the purple one; the colour
// list also when the picture is 0.
inline bool BackgroundListsEnabled(const TSettings& s) { return !(s.MenuDesign == 1 && s.TableDesign == 1); }

// The download buttons of the Options window: button name and package file.
struct OptionsDownload {
    const char* Button;
    const char* File;
    int Kind;  // the download kind of the package downloader
};
const std::array<OptionsDownload, 15>& OptionsDownloads();

// A download button is enabled exactly when its file is neither in the program folder
// nor in its parent folder.
bool DownloadButtonEnabled(const QString& programFolder, const QString& familyFolder, const QString& file);

// The last active tab of the Options window, kept for the next opening in this run.
int LastOptionsTab();
void SetLastOptionsTab(int tab);

}  // namespace pelko
