/*
 * Checks GameRecorder against a fake FrameGrabber whose picture the test redraws between captures.
 * It covers these cases: a capture adds a frame only when the picture has changed, the capture
 * mode reaches the grabber, and saving writes a GIF under GIFGame named from the timestamp. It
 * also checks that the saved GIF keeps the frame delays and the table's colours. Further checks
 * cover the frame cap, a save in the same second replacing the file, saving ending the recording,
 * and the SaveGif and window-size rule of RecordingAllowed.
 */
#include "image_codecs.h"
#include "recording.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pelko {
namespace {

// Hands out the picture of a "table" that the test changes between captures.
class FakeTable final : public FrameGrabber {
public:
    // Filled with felt green by the constructor; GrabFrame hands out the picture as it stands, so
    // each PutCard shows in the next capture.
    QImage Picture{190, 125, QImage::Format_RGB32};
    // Holds the captureMode of the latest grab, so tests can see the first argument of
    // StartRecording passed through.
    int LastMode = 0;
    FakeTable() { Picture.fill(QColor(0, 110, 40)); }
    QImage GrabFrame(int captureMode) override {
        LastMode = captureMode;
        return Picture;
    }
    // Draws a 30x45 white card at (x, 20) with an 8x10 red mark 4 pixels in. At x = 60 the card
    // covers x 60..89 and y 20..64, which is why (65, 60) reads as white card.
    void PutCard(int x) {
        QPainter p(&Picture);
        p.fillRect(x, 20, 30, 45, Qt::white);
        p.fillRect(x + 4, 24, 8, 10, Qt::red);
    }
};

TEST(Recording, OneFrameAChangeWithTheDelaysAndALongLastFrame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeTable table;
    GameRecorder recorder(&table);
    // StartRecording already takes a frame, so the count is 1 before any CaptureFrame; 700 is the
    // delay later read back from the GIF.
    recorder.StartRecording(1, 700);
    EXPECT_EQ(recorder.FrameCount(), 1);
    EXPECT_FALSE(recorder.CaptureFrame());  // nothing changed
    table.PutCard(10);
    EXPECT_TRUE(recorder.CaptureFrame());
    EXPECT_FALSE(recorder.CaptureFrame());
    table.PutCard(60);
    EXPECT_TRUE(recorder.CaptureFrame());
    EXPECT_EQ(table.LastMode, 1);

    int notices = 0;
    // A true notice adds 1 and a false one adds 10, so 11 is what one on-notice and one off-notice
    // give.
    recorder.OnNotice = [&](bool on) { notices += on ? 1 : 10; };
    QString error;
    const QString path = recorder.SaveRecording(dir.path(), QDateTime(QDate(2022, 10, 18), QTime(14, 5, 33)), &error);
    EXPECT_EQ(path, QDir(dir.path()).filePath("GIFGame/2022.10.18-14.05.33.gif")) << error.toStdString();
    EXPECT_EQ(notices, 11);
    EXPECT_FALSE(recorder.Recording());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto gif = DecodeGif(file.readAll());
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->Frames.size(), 3);
    EXPECT_EQ(gif->Size, QSize(190, 125));
    EXPECT_EQ(gif->Frames[0].DelayMs, 700);
    EXPECT_EQ(gif->Frames[1].DelayMs, 700);
    // The last frame gets 5000 ms whatever delay was asked for.
    EXPECT_EQ(gif->Frames[2].DelayMs, 5000);
    // The palette keeps the table's colours: the felt, the white card and its red letter.
    const QImage last = gif->Frames[2].Image;
    // (150, 110) lies outside both cards, and (65, 60) lies inside the second card below its red
    // mark.
    const QColor felt(last.pixel(150, 110)), card(last.pixel(65, 60));
    // A sum of channel differences up to 12 allows for the GIF palette shifting the felt colour
    // slightly.
    EXPECT_LE(std::abs(felt.red() - 0) + std::abs(felt.green() - 110) + std::abs(felt.blue() - 40), 12);
    EXPECT_GE(card.red() + card.green() + card.blue(), 3 * 245);
    // (20, 30) lands on the first card's red mark in later frames, so felt here shows frame 0 was
    // taken before any card.
    EXPECT_EQ(QColor(gif->Frames[0].Image.pixel(20, 30)), felt);  // no card yet in the first frame
}

TEST(Recording, StopsAt250FramesAndSameSecondReplacesTheFile) {
    QTemporaryDir dir;
    FakeTable table;
    GameRecorder recorder(&table);
    recorder.StartRecording(2, 10);
    for (int i = 0; i < 300; ++i) {
        // Each pass sets a different pixel, so every capture sees a change and only the cap can
        // stop the count.
        table.Picture.setPixel(i % 190, i / 190, qRgb(i % 256, 0, 0));
        recorder.CaptureFrame();
    }
    EXPECT_EQ(recorder.FrameCount(), kRecordingMaxFrames);
    EXPECT_EQ(table.LastMode, 2);
    const QDateTime when(QDate(2023, 1, 2), QTime(3, 4, 5));
    const QString first = recorder.SaveRecording(dir.path(), when);
    ASSERT_FALSE(first.isEmpty());
    // A fresh recording holds one frame; saving it at the same timestamp gives the same path, and
    // the file now decodes to that single 5000 ms frame.
    recorder.StartRecording(1, 1000);
    const QString second = recorder.SaveRecording(dir.path(), when);
    EXPECT_EQ(first, second);
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto gif = DecodeGif(file.readAll());
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->Frames.size(), 1);
    EXPECT_EQ(gif->Frames[0].DelayMs, 5000);
    // Not recording: nothing is taken and nothing written.
    EXPECT_FALSE(recorder.CaptureFrame());
    EXPECT_TRUE(recorder.SaveRecording(dir.path(), when).isEmpty());
}

// Default settings forbid recording, SaveGif allows it, and WindowSize 3 forbids it again.
TEST(Recording, OnlyInTheSmallWindow) {
    TSettings s;
    EXPECT_FALSE(RecordingAllowed(s));
    s.SaveGif = true;
    EXPECT_TRUE(RecordingAllowed(s));
    s.WindowSize = 3;
    EXPECT_FALSE(RecordingAllowed(s));
}

}  // namespace
}  // namespace pelko
