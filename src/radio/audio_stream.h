// The one player unit of the radio and the music player: a sound stream from an
// address (MP3, OGG, WAV over HTTP or HTTPS, or a file) played through Qt
// Multimedia's QMediaPlayer with the ffmpeg backend. It offers exactly what the
// radio needs: create from an address, volume, play, stop, position and length.
//
// The ffmpeg backend opens an address inside setSource(), which can take seconds
// for a far or silent host; so each stream's player lives on a thread of its own
// and the window thread only posts to it and reads what it last reported. A stream
// that cannot be opened plays nothing and says nothing; without an audio device it
// stays silent and never fails.
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QThread;

namespace pelko {

class AudioStream {
public:
    // Creates the stream of `address`; nothing is heard until Play().
    explicit AudioStream(const QByteArray& address);
    // Stops the stream; its thread ends on its own.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const QByteArray& Address() const { return address_; }
    // 0.0 .. 1.0, at once.
    void SetVolume(double volume);
    double Volume() const;
    void Play();
    void Stop();
    // What the player last reported: playing, milliseconds played, the whole length
    // (0 for an endless stream or while not known), and how far opening the stream
    // got (QMediaPlayer::MediaStatus; InvalidMedia when it could not be opened).
    bool Playing() const;
    qint64 Position() const;
    qint64 Length() const;
    int Status() const;
    // True when the machine has an audio output the stream plays to.
    static bool HaveAudioOutput();

private:
    struct Shared;
    template <class F>
    void Post(F f);

    QByteArray address_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QObject* worker_ = nullptr;  // lives on thread_, owns the player
};

}  // namespace pelko
