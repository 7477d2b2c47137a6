// What the main window needs to open the options, speed and history windows and to
// record deals: the hooks that give the options window its pictures, package checks
// and downloads from the table folder, and the window grabber of the recorder.
#pragma once

#include "options_window.h"
#include "recording.h"
#include "settings.h"

#include <QWidget>

#include <functional>

namespace pelko {

// Hooks for the options window opened over `mainWindow`.
OptionsHooks MakeOptionsHooks(QWidget* mainWindow, bool mainMenuShown);

// Plays "WOpenFo", opens the options window modally and destroys it on close.
// `connectEffects` connects the window's signals to the main window before it shows
// (relayout on WindowSizeChanged, music on MusicChanged, ...).
void ExecOptionsWindow(TSettings& settings, QWidget* mainWindow, bool mainMenuShown,
                       const std::function<void(OptionsWindow&)>& connectEffects);

// The speed window (menu item "Speed"), with the decorated pictures when the graphics
// package has them.
void OpenSpeedWindow(TSettings& settings, QWidget* parent);

// The history window over the program folder's History folder.
void OpenHistoryWindow(const TSettings& settings, QWidget* parent);

// Shows (on) or removes the 175 x 40 "Creating a GIF..." notice centred in `window`;
// connect it to GameRecorder::OnNotice. Painted at once, as the writing blocks.
void ShowGifNotice(QWidget* window, bool on);

// Capture mode 1 grabs the widget's own drawing; mode 2 the screen under its frame.
class WidgetFrameGrabber final : public FrameGrabber {
public:
    explicit WidgetFrameGrabber(QWidget* window) : window_(window) {}
    QImage GrabFrame(int captureMode) override;

private:
    QWidget* window_;
};

}  // namespace pelko
