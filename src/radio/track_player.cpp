/*
 * Plays random tracks from a playlist fetched over the network. LoadPlaylist starts one fetch.
 * PageArrived parses the page together with the folder of its address and hands the tracks to
 * SetTracks, which, once the list is ready, picks a random track, builds its stream and starts the
 * tick. PlayPause, NextTrack and VolumeClick act on that stream, and TimerMP calls NextTrack when
 * the stream has run out.
 */
#include "track_player.h"

#include "audio_stream.h"
#include "service_addresses.h"

#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

namespace pelko {

TrackPlayer::TrackPlayer(QObject* parent) : QObject(parent) {
    timer_.setInterval(500);
    timer_.setObjectName(QStringLiteral("TimerMP"));
    connect(&timer_, &QTimer::timeout, this, &TrackPlayer::TimerMP);
}

TrackPlayer::~TrackPlayer() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void TrackPlayer::LoadPlaylist(const QString& address) {
    if (reply_) return;
    const QString page = address.isEmpty() ? QString::fromStdString(BuiltInAddress(ServiceEndpoint::Playlist)) : address;
    // Keeps everything up to and including the last "/"; a page at a/b/list.html gives "a/b/",
    // which ParsePlaylist receives along with the page.
    folder_ = page.left(page.lastIndexOf(QLatin1Char('/')) + 1);
    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(page)};
    request.setTransferTimeout(30000);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &TrackPlayer::PageArrived);
}

void TrackPlayer::PageArrived() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    if (!reply) return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A page that cannot be fetched leaves the player without tracks.
    if (reply->error() != QNetworkReply::NoError || status != 200) return;
    // At most 1 MiB of the page is read; anything beyond that is ignored.
    SetTracks(ParsePlaylist(reply->read(1024 * 1024), folder_));
}

void TrackPlayer::SetTracks(const QList<MusicTrack>& tracks) {
    tracks_ = tracks;
    if (Ready()) {
        current_ = int(QRandomGenerator::global()->bounded(qsizetype(tracks_.size())));
        // Each new playlist resets the volume to 50 before NewStream builds the stream, so the
        // stream starts at that level.
        volume_ = 50;
        NewStream();
        timer_.start();
    }
    emit Changed();
}

void TrackPlayer::NewStream() {
    stream_ = std::make_unique<AudioStream>(tracks_[current_].Url);
    // The stream takes a factor from 0 to 1, so volume 30 becomes 0.3.
    stream_->SetVolume(volume_ / 100.0);
}

QString TrackPlayer::Hint() const {
    if (current_ < 0 || current_ >= tracks_.size()) return {};
    return tracks_[current_].Artist + QStringLiteral("  :  ") + tracks_[current_].Title;
}

void TrackPlayer::PlayPause() {
    if (!stream_) return;
    // The flag flips first and then decides the action: from stopped the stream plays, from
    // playing it stops.
    playing_ = !playing_;
    if (playing_)
        stream_->Play();
    else
        stream_->Stop();
    emit Changed();
}

void TrackPlayer::NextTrack() {
    if (!Ready()) return;
    if (stream_) stream_->Stop();
    // The pick covers the whole list, so the same track can come again.
    current_ = int(QRandomGenerator::global()->bounded(qsizetype(tracks_.size())));
    NewStream();
    stream_->Play();
    playing_ = true;
    emit Changed();
}

void TrackPlayer::VolumeClick(int x) {
    const int v = VolumeAfterClick(volume_, x);
    // An unchanged volume emits nothing.
    if (v == volume_) return;
    volume_ = v;
    if (stream_) stream_->SetVolume(volume_ / 100.0);
    emit Changed();
}

void TrackPlayer::TimerMP() {
    // A track played to its end is followed by the next one.
    if (!playing_ || !stream_) return;
    const bool atEnd = stream_->Status() == QMediaPlayer::EndOfMedia ||
                       (stream_->Length() > 0 && stream_->Position() >= stream_->Length());
    if (atEnd) NextTrack();
}

}  // namespace pelko
