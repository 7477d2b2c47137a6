/*
 * Records the game window as a GIF. On each timer tick, GameRecorder asks a FrameGrabber for a
 * frame and keeps it only when it differs from the previous one. SaveRecording grabs a last frame,
 * writes the file under GIFGame in the program folder with a name built from the time, and then
 * resets through StopRecording. StartRecording must come first; until then, CaptureFrame and
 * SaveRecording do nothing.
 */
#include "recording.h"

#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelko {

// Recording needs both the GIF option and window size 1.
bool RecordingAllowed(const TSettings& settings) { return settings.SaveGif && settings.WindowSize == 1; }

QString RecordingFilePath(const QString& programFolder, const QDateTime& when) {
    // The yyyy.MM.dd-HH.mm.ss timestamp makes names sort by time and keeps colons out of them.
    return QDir(programFolder).filePath(QStringLiteral("GIFGame/") + when.toString(QStringLiteral("yyyy.MM.dd-HH.mm.ss")) +
                                        QStringLiteral(".gif"));
}

GameRecorder::GameRecorder(FrameGrabber* grabber, QObject* parent) : QObject(parent), grabber_(grabber) {
    timer_.setInterval(kRecordingIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { CaptureFrame(); });
}

void GameRecorder::StartRecording(int captureMode, int delayMs) {
    gif_.Clear();
    previous_ = {};
    // Any mode other than 2 becomes 1, and the delay is bounded to 10..5000 ms.
    captureMode_ = captureMode == 2 ? 2 : 1;
    delayMs_ = qBound(10, delayMs, 5000);
    recording_ = true;
    if (QCoreApplication::instance()) timer_.start();  // tests drive CaptureFrame themselves
    // The first frame is taken at once, not after the first interval.
    CaptureFrame();
}

bool GameRecorder::CaptureFrame() {
    // Once kRecordingMaxFrames frames are held, further ticks add nothing.
    if (!recording_ || !grabber_ || gif_.FrameCount() >= kRecordingMaxFrames) return false;
    QImage frame = grabber_->GrabFrame(captureMode_);
    if (frame.isNull()) return false;
    // Converted to RGB32 before comparing, so an unchanged screen gives an equal image and adds no
    // frame.
    frame = frame.convertToFormat(QImage::Format_RGB32);
    if (!previous_.isNull() && frame == previous_) return false;
    gif_.AddFrame(frame, delayMs_);
    previous_ = frame;
    return true;
}

void GameRecorder::StopRecording() {
    timer_.stop();
    recording_ = false;
    gif_.Clear();
    previous_ = {};
}

QString GameRecorder::SaveRecording(const QString& programFolder, const QDateTime& now, QString* error) {
    if (!recording_) return {};
    CaptureFrame();
    timer_.stop();
    QString written;
    if (gif_.FrameCount() > 0) {
        // OnNotice, when set, is told true before writing and false after it, whether or not
        // writing worked.
        if (OnNotice) OnNotice(true);
        gif_.SetLastDelay(kRecordingLastDelayMs);
        const QString path = RecordingFilePath(programFolder, now);
        // The folder is created on demand. An error text already set by Save is kept, and only an
        // empty one gets the folder message.
        if (QDir().mkpath(QFileInfo(path).absolutePath()) && gif_.Save(path, error)) written = path;
        else if (error && error->isEmpty()) *error = QStringLiteral("Cannot create the GIFGame folder");
        if (OnNotice) OnNotice(false);
    }
    // Recording ends whatever the outcome, so the frames are dropped even when saving failed.
    StopRecording();
    return written;
}

}  // namespace pelko
