/*
 * Implements the Options window's widget-free decisions as functions on TSettings and plain
 * values. These cover which size items fit a screen, how the back-mode group follows the back
 * style, and font scale checks. They also cover the mapping between the auxiliary design item and
 * the two settings behind it, and which download buttons apply. The only state kept here is the
 * last Options tab of the run.
 */
#include "options_rules.h"

#include <QDir>
#include <QFileInfo>

namespace pelko {

namespace {
struct SizeNeed {
    int Width, Height;
};
// The screen a size needs, for "Average window 1", "Average window 2", "Large window".
constexpr std::array<SizeNeed, 3> kNeeds{{{990, 670}, {1290, 870}, {1520, 1020}}};

int lastOptionsTab = 0;
}  // namespace

// Stops at the first size the screen cannot hold. 1280 x 1024 fits 990 x 670 but not 1290 wide,
// giving 3; 1920 x 1080 gives 5.
int WindowSizeItemCount(int screenWidth, int screenHeight) {
    int count = 2;  // "Small window" and "Full screen" always fit
    for (const SizeNeed& need : kNeeds) {
        if (screenWidth < need.Width || screenHeight < need.Height) break;
        ++count;
    }
    return count;
}


void ApplyWindowSize(TSettings& settings, int windowSize) {
    // Clamped to 1 .. 5, so 0 stores 1 and 7 stores 5.
    settings.WindowSize = static_cast<uint8_t>(qBound(1, windowSize, kWindowSizeItems));
    if (settings.WindowSize != 1) settings.SaveGif = false;
}

bool BackStyleIsRandomSet(int backStyle) { return backStyle >= 8 && backStyle <= 11; }

BackModeState BackModeOnShow(int backStyle, bool backAlwaysOne) {
    if (BackStyleIsRandomSet(backStyle)) return {2, {false, false, true}};
    return {backAlwaysOne ? 1 : 0, {true, true, false}};
}

BackModeState BackModeOnChange(int backStyle, const BackModeState& current) {
    if (BackStyleIsRandomSet(backStyle)) return {2, {false, false, true}};
    // Leaving a random set while the group showed Random falls back to item 0; otherwise the shown
    // item is kept.
    return {current.Item == 2 ? 0 : current.Item, {true, true, false}};
}

bool SetFontScale(TSettings& settings, int font, int scale) {
    // Out-of-range values leave the settings untouched.
    if (font < 0 || font > 3 || scale < kFontScaleMin || scale > kFontScaleMax) return false;
    settings.FontScales[static_cast<size_t>(font)] = scale;
    return true;
}

void DefaultFonts(TSettings& settings) {
    // A default-constructed TSettings supplies the shipped faces and scales; all other settings
    // are left as they are.
    const TSettings defaults;
    settings.FontNames = defaults.FontNames;
    settings.FontScales = defaults.FontScales;
}

int AuxDesignItem(const TSettings& settings) {
    // Decorated windows take precedence over the header style. Style 2, or any style not listed,
    // maps to item 0.
    if (settings.DecoratedWindows) return 3;
    switch (settings.HeaderStyle) {
        case 1: return 1;
        case 3: return 2;
        default: return 0;
    }
}

void ApplyAuxDesign(TSettings& settings, int item) {
    // Item 3 leaves HeaderStyle as it was, and AuxDesignItem then returns 3 whatever HeaderStyle
    // holds.
    settings.DecoratedWindows = item == 3;
    if (item == 1) settings.HeaderStyle = 1;
    else if (item == 2) settings.HeaderStyle = 3;
    else if (item == 0) settings.HeaderStyle = 2;
}

bool AuxDesignNeedsGraphics(int item) { return item >= 1 && item <= 3; }

void ResetDesignWithoutGraphics(TSettings& settings) {
    settings.DecoratedWindows = false;
    settings.HeaderStyle = 2;
    settings.MenuDesign = 0;
    settings.TableDesign = 0;
}

void ApplySaluteAvailability(TSettings& settings, bool graphicsPresent) {
    if (graphicsPresent) return;
    settings.SaluteButtons = false;
    settings.SaluteCards = false;
}

const std::array<OptionsDownload, 15>& OptionsDownloads() {
    static const std::array<OptionsDownload, 15> table{{
        {"ButtonDLLCardsA", "KavCards06A.dll", 1},   {"ButtonDLLCardsA_1", "KavCards06A.dll", 1},
        {"ButtonDLLCardsB", "KavCards06B.dll", 2},   {"ButtonDLLCardsB_1", "KavCards06B.dll", 2},
        {"ButtonDLLCardsB_2", "KavCards06B.dll", 2}, {"ButtonDLLCardsC", "KavCards06C.dll", 8},
        {"ButtonDLLCardsC_1", "KavCards06C.dll", 8}, {"ButtonDLLBackG", "KavBackG03.dll", 3},
        {"ButtonDLLBackG_1", "KavBackG03.dll", 3},   {"ButtonDLLCalendar", "KavCalendar01.dll", 4},
        {"ButtonRADRadio", "KavRadio.rad", 5},       {"ButtonDLLRadio", "KavRadio02.dll", 6},
        {"ButtonDLLVoice", "KavCVoice3.dll", 7},     {"ButtonDLLGraph", "KavCGraph1.dll", 9},
        {"ButtonDLLGraph_1", "KavCGraph1.dll", 9},
    }};
    return table;
}

bool DownloadButtonEnabled(const QString& programFolder, const QString& familyFolder, const QString& file) {
    return !QFileInfo::exists(QDir(programFolder).filePath(file)) &&
           !QFileInfo::exists(QDir(familyFolder).filePath(file));
}

int LastOptionsTab() { return lastOptionsTab; }
// Stored clamped to 0 .. 255, so -1 stores 0.
void SetLastOptionsTab(int tab) { lastOptionsTab = qBound(0, tab, 255); }

}  // namespace pelko
