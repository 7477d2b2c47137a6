// Writes an animated GIF with giflib: every frame gets its own 256-colour palette
// (median cut over that frame), so the green table, the card faces and the captions
// keep their colours. Frames are quantised when added, which keeps memory small.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace pelko {

class GifWriter {
public:
    // Adds a frame shown for `delayMs` (stored in hundredths of a second).
    // Frames of another size than the first are scaled to it.
    void AddFrame(const QImage& image, int delayMs);
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Changes the delay of the last frame (the long pause at the end of a deal).
    void SetLastDelay(int delayMs);
    void Clear();
    // The animation as GIF bytes (looping forever); empty when there are no frames.
    QByteArray Encode(QString* error = nullptr) const;
    // Writes the bytes to `path`, replacing an existing file.
    bool Save(const QString& path, QString* error = nullptr) const;

private:
    struct Frame {
        QByteArray Indexes;   // one byte a pixel
        QByteArray Palette;   // 256 RGB triples
        int DelayMs = 0;
    };
    QSize size_;
    QList<Frame> frames_;
};

}  // namespace pelko
