// The main window's recording of deals as animated GIFs ("Save games as GIFs", small
// window only): each laid-out deal is recorded on a plain table background and saved
// when it is settled, when the next deal starts, on leaving and on closing. A
// recording that cannot be written is reported once and recording stops for the run.
#pragma once

#include "recording.h"
#include "settings.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace pelko {

class TableWidget;

class DealRecording {
public:
    DealRecording(QWidget& window, TableWidget& table);
    DealRecording(const DealRecording&) = delete;
    DealRecording& operator=(const DealRecording&) = delete;

    // A deal has been laid out: records it when the settings allow, else puts the
    // table's own background back (`tableBackground`, `tableColour`).
    void Start(const TSettings& settings, QSize tableSize, const QImage& tableBackground, QRgb tableColour);
    // Writes the deal recorded so far to the program folder's GIFGame.
    void Save();
    // Recording ends (leaving the table): the table's own background comes back.
    void Stop(const QImage& tableBackground, QRgb tableColour);

    GameRecorder* Recorder() const { return recorder_; }

private:
    // Capture mode 1 grabs the window's own drawing; mode 2 the screen under its frame.
    class WindowGrabber final : public FrameGrabber {
    public:
        explicit WindowGrabber(QWidget& window) : window_(window) {}
        QImage GrabFrame(int captureMode) override;

    private:
        QWidget& window_;
    };

    // The 175 x 40 "Creating a GIF..." notice centred in the window while a file is written.
    void ShowNotice(bool on);

    QWidget& window_;
    TableWidget& table_;
    WindowGrabber grabber_{window_};
    GameRecorder* recorder_ = nullptr;
    bool plainBackground_ = false;  // the plain GIFBackGr is on the table
    bool failed_ = false;           // a recording could not be written: no more this run
};

}  // namespace pelko
