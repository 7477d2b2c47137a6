#include "audio_stream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QList>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <atomic>

namespace pelko {

struct AudioStream::Shared {
    std::atomic<int> Status{QMediaPlayer::NoMedia};
    std::atomic<bool> Failed{false};  // the stream could not be opened: it stays so
    std::atomic<bool> Playing{false};
    std::atomic<qint64> Position{0};
    std::atomic<qint64> Length{0};
    std::atomic<double> Volume{1.0};
};

namespace {

// Threads of streams that have been released and are finishing; the program waits
// a little for them when it ends, so none outlives the application.
QList<QPointer<QThread>>& Retiring() {
    static QList<QPointer<QThread>> threads;
    return threads;
}

void WaitForRetiring() {
    for (const QPointer<QThread>& t : Retiring())
        if (t && t->wait(3000)) delete t.data();
    Retiring().clear();
}

// The ffmpeg backend plays MP3 and OGG over HTTP and HTTPS the same everywhere; it
// has to be chosen before the first player exists (a choice made outside stays).
// The media integration is then made here, on the window thread, so that it does
// not belong to a stream's thread.
void PrepareBackend() {
    static const bool prepared = [] {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        (void)QMediaDevices::audioOutputs();
        qAddPostRoutine(WaitForRetiring);
        return true;
    }();
    (void)prepared;
}

QUrl StreamUrl(const QByteArray& address) {
    // A plain path is a local file; anything else is taken as an address.
    const QString text = QString::fromLatin1(address).trimmed();
    if (text.startsWith(QLatin1Char('/'))) return QUrl::fromLocalFile(text);
    return QUrl(text, QUrl::StrictMode);
}

QMediaPlayer* PlayerOf(QObject* worker) { return worker->findChild<QMediaPlayer*>(); }

}  // namespace

template <class F>
void AudioStream::Post(F f) {
    QMetaObject::invokeMethod(worker_, std::move(f), Qt::QueuedConnection);
}

AudioStream::AudioStream(const QByteArray& address) : address_(address), shared_(std::make_shared<Shared>()) {
    PrepareBackend();
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("AudioStream"));
    worker_ = new QObject;
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
    const QUrl url = StreamUrl(address);
    QObject* worker = worker_;
    std::shared_ptr<Shared> shared = shared_;
    Post([worker, shared, url] {
        auto* player = new QMediaPlayer(worker);
        auto* output = new QAudioOutput(worker);
        output->setVolume(float(shared->Volume.load()));
        player->setAudioOutput(output);
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, worker,
                         [shared](QMediaPlayer::MediaStatus s) { shared->Status = int(s); });
        QObject::connect(player, &QMediaPlayer::playbackStateChanged, worker,
                         [shared](QMediaPlayer::PlaybackState s) { shared->Playing = s == QMediaPlayer::PlayingState; });
        // The ffmpeg backend reports a stream it cannot open as an error, and its
        // status may say "loading" after that; the failure stands, and a player that
        // says "playing" over a stream it could not open is stopped.
        QObject::connect(player, &QMediaPlayer::errorOccurred, worker, [shared, player](QMediaPlayer::Error) {
            shared->Failed = true;
            shared->Playing = false;
            player->stop();
        });
        QObject::connect(player, &QMediaPlayer::positionChanged, worker, [shared](qint64 p) { shared->Position = p; });
        QObject::connect(player, &QMediaPlayer::durationChanged, worker, [shared](qint64 d) { shared->Length = d; });
        // An address that is none leaves the player empty: it plays nothing.
        if (url.isValid() && !url.isEmpty() && !url.scheme().isEmpty())
            player->setSource(url);
        else
            shared->Failed = true;
    });
}

AudioStream::~AudioStream() {
    QThread* thread = thread_;
    Post([worker = worker_] {
        if (QMediaPlayer* player = PlayerOf(worker)) player->stop();
        qDeleteAll(worker->children());
        QThread::currentThread()->quit();
    });
    Retiring().removeIf([](const QPointer<QThread>& t) { return t.isNull(); });
    Retiring().append(thread);
}

void AudioStream::SetVolume(double volume) {
    shared_->Volume = qBound(0.0, volume, 1.0);
    Post([worker = worker_, v = float(shared_->Volume.load())] {
        if (auto* output = worker->findChild<QAudioOutput*>()) output->setVolume(v);
    });
}

double AudioStream::Volume() const { return shared_->Volume; }

void AudioStream::Play() {
    // Without an audio output the stream stays silent: the backend is not asked to
    // play into nothing.
    if (!HaveAudioOutput()) return;
    Post([worker = worker_] {
        QMediaPlayer* player = PlayerOf(worker);
        if (player && !player->source().isEmpty()) player->play();
    });
}

void AudioStream::Stop() {
    shared_->Playing = false;
    Post([worker = worker_] {
        if (QMediaPlayer* player = PlayerOf(worker)) player->stop();
    });
}

bool AudioStream::Playing() const { return shared_->Playing && !shared_->Failed; }

qint64 AudioStream::Position() const { return shared_->Position; }

qint64 AudioStream::Length() const { return shared_->Length; }

int AudioStream::Status() const { return shared_->Failed ? int(QMediaPlayer::InvalidMedia) : shared_->Status.load(); }

bool AudioStream::HaveAudioOutput() {
    PrepareBackend();
    return !QMediaDevices::audioOutputs().isEmpty();
}

}  // namespace pelko
