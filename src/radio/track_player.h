// The music player of the main window: random tracks of the playlist on the
// maker's site, played one after another. The playlist is fetched once in the
// background at start-up; the player is ready when it holds more than four tracks.
// A 500 ms tick (TimerMP) goes on to the next track when one has played to its end.
#pragma once

#include "music_playlist.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace pelko {

class AudioStream;

class TrackPlayer : public QObject {
    Q_OBJECT
public:
    explicit TrackPlayer(QObject* parent = nullptr);
    ~TrackPlayer() override;

    // Fetches the playlist page at `address` (empty: the built-in one).
    void LoadPlaylist(const QString& address = QString());
    // Takes the tracks as if read from the page (the fetch ends here too).
    void SetTracks(const QList<MusicTrack>& tracks);

    bool Ready() const { return PlaylistReady(tracks_); }
    bool IsPlaying() const { return playing_; }
    int Volume() const { return volume_; }
    int Current() const { return current_; }
    const QList<MusicTrack>& Tracks() const { return tracks_; }
    // artist + "  :  " + title of the current track.
    QString Hint() const;
    AudioStream* Stream() const { return stream_.get(); }

    // Button 1: play or stop the current stream.
    void PlayPause();
    // Button 2: a new random track, played at the current volume.
    void NextTrack();
    // Button 3 released at x (0..60).
    void VolumeClick(int x);
    // The 500 ms tick.
    void TimerMP();
    QTimer* Timer() { return &timer_; }

signals:
    void Changed();

private:
    void PageArrived();
    void NewStream();

    QList<MusicTrack> tracks_;
    int current_ = -1;
    bool playing_ = false;
    int volume_ = 50;
    std::unique_ptr<AudioStream> stream_;
    QTimer timer_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QString folder_;
};

}  // namespace pelko
