// Recording a deal as an animated GIF: a frame is taken every 100 ms, unchanged
// frames are skipped, at most 250 frames a deal, and the file is written into the
// GIFGame folder of the program folder when the deal is settled or the game left.
// Taking the picture of the window is left to a FrameGrabber so this stays widget-free.
#pragma once

#include "gif_writer.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace pelko {

struct TSettings;

inline constexpr int kRecordingIntervalMs = 100;
inline constexpr int kRecordingMaxFrames = 250;
inline constexpr int kRecordingLastDelayMs = 5000;

// Capture mode 1: the window's client area from its own drawing; 2: the window's
// outer rectangle from the screen.
class FrameGrabber {
public:
    virtual ~FrameGrabber() = default;
    virtual QImage GrabFrame(int captureMode) = 0;
};

// Recording is on only with "Save games as GIFs" ticked and the small window.
bool RecordingAllowed(const TSettings& settings);

// "GIFGame/2022.10.18-14.05.33.gif" inside `programFolder`.
QString RecordingFilePath(const QString& programFolder, const QDateTime& when);

class GameRecorder : public QObject {
    Q_OBJECT
public:
    explicit GameRecorder(FrameGrabber* grabber, QObject* parent = nullptr);

    // Clears the GIF, starts the 100 ms timer and takes a first frame.
    void StartRecording(int captureMode, int delayMs);
    // Takes a picture and keeps it unless it equals the previous one; nothing when not
    // recording or when 250 frames have been taken. True when a frame was added.
    bool CaptureFrame();
    // Takes a last frame, gives it 5000 ms and writes the file (an existing one is
    // replaced). Returns the path written, empty when nothing was recorded or the
    // writing failed (`error` then says why). Recording stops either way.
    QString SaveRecording(const QString& programFolder, const QDateTime& now, QString* error = nullptr);
    // Stops without writing.
    void StopRecording();

    bool Recording() const { return recording_; }
    int FrameCount() const { return gif_.FrameCount(); }

    // Shows (true) and hides (false) the "Creating a GIF..." notice around the writing.
    std::function<void(bool)> OnNotice;

private:
    FrameGrabber* grabber_;
    QTimer timer_;
    GifWriter gif_;
    QImage previous_;
    bool recording_ = false;
    int captureMode_ = 1;
    int delayMs_ = 1000;
};

}  // namespace pelko
