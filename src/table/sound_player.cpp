#include "sound_player.h"

#include "asset_package.h"
#include "sound_wave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace pelko {
namespace {

// The device's own delay before the last sample is heard.
constexpr qint64 kEndMarginMs = 60;
constexpr qint64 kReleaseDelayMs = 750;

QAudioFormat FormatOf(const WaveData& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.SampleRate);
    format.setChannelCount(wave.Channels);
    format.setSampleFormat(wave.BitsPerSample == 8    ? QAudioFormat::UInt8
                           : wave.BitsPerSample == 16 ? QAudioFormat::Int16
                                                      : QAudioFormat::Int32);
    return format;
}

// Lives on the sound thread and owns the audio sink there, so that a waiting call can
// block the window's thread while the sound keeps being fed.
class SinkWorker : public QObject {
public:
    // Called on the sound thread. The end of the sound is timed from its length: the
    // sink's idle signal comes when its buffer has taken the data, not when the data
    // has been heard, and some back ends never send it.
    void Start(const QAudioDevice& device, const QAudioFormat& format, const QByteArray& pcm, qint64 durationMs,
               quint64 id) {
        Release();
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(pcm);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sinkId_ = id;
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this, id](QAudio::State state) {
            if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) Finished(id);
        });
        sink_->start(buffer_.get());
        if (sink_->error() != QAudio::NoError) {
            Finished(id);
            return;
        }
        QTimer::singleShot(durationMs + kEndMarginMs, this, [this, id] { MarkFinished(id); });
        // The sink is let go a little later so that a long device buffer is not cut off.
        QTimer::singleShot(durationMs + kReleaseDelayMs, this, [this, id] {
            if (sinkId_ == id) Release();
        });
    }
    void Release() {
        if (sink_) {
            sink_->disconnect(this);
            sink_->stop();
        }
        sink_.reset();
        buffer_.reset();
        sinkId_ = 0;
    }

    // Waiting side (any thread).
    bool WaitFor(quint64 id, qint64 timeoutMs) {
        std::unique_lock lock(mutex_);
        return done_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return finished_ >= id; });
    }
    void MarkFinished(quint64 id) {
        {
            std::lock_guard lock(mutex_);
            if (id > finished_) finished_ = id;
        }
        done_.notify_all();
    }

private:
    // A sink that failed: wake the waiter and give the device back, not from inside the
    // sink's own signal, and not if a newer sound has taken its place meanwhile.
    void Finished(quint64 id) {
        MarkFinished(id);
        QMetaObject::invokeMethod(this, [this, id] {
            if (sinkId_ == id) Release();
        }, Qt::QueuedConnection);
    }

    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
    quint64 sinkId_ = 0;
    std::mutex mutex_;
    std::condition_variable done_;
    quint64 finished_ = 0;
};

class QtSoundOutput final : public SoundOutput {
public:
    ~QtSoundOutput() override { Shutdown(); }

    bool Play(const QByteArray& wav, bool wait) override {
        if (!QCoreApplication::instance()) return false;
        const auto wave = ParseWave(wav);
        if (!wave || wave->Pcm.isEmpty()) return false;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = FormatOf(*wave);
        if (device.isNull() || !device.isFormatSupported(format)) return false;
        if (!StartThread()) return false;
        const quint64 id = ++lastId_;
        worker_->MarkFinished(id - 1);  // whatever played before is over now
        const qint64 duration = wave->DurationMs();
        QMetaObject::invokeMethod(worker_, [w = worker_, device, format, pcm = wave->Pcm, duration, id] {
            w->Start(device, format, pcm, duration, id);
        });
        // A waiting call never outlives the sound by much, even if the device stalls.
        if (wait) worker_->WaitFor(id, wave->DurationMs() + 1500);
        return true;
    }

    void Stop() override {
        if (!worker_) return;
        worker_->MarkFinished(lastId_);
        QMetaObject::invokeMethod(worker_, [w = worker_] { w->Release(); });
    }

private:
    bool StartThread() {
        if (thread_) return true;
        thread_ = new QThread;
        thread_->setObjectName("pelko-sound");
        worker_ = new SinkWorker;
        worker_->moveToThread(thread_);
        thread_->start();
        // Release the device before the application goes away.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { Shutdown(); });
        return true;
    }
    void Shutdown() {
        if (!thread_) return;
        QMetaObject::invokeMethod(worker_, [w = worker_] { w->Release(); }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        delete worker_;
        delete thread_;
        worker_ = nullptr;
        thread_ = nullptr;
    }

    QThread* thread_ = nullptr;
    SinkWorker* worker_ = nullptr;
    quint64 lastId_ = 0;
};

SoundOutput* g_output = nullptr;

}  // namespace

SoundOutput& DefaultSoundOutput() {
    // Kept for the whole run; the device is released when the application quits.
    static QtSoundOutput* output = new QtSoundOutput;
    return *output;
}

void SetSoundOutput(SoundOutput* output) { g_output = output; }

SoundOutput& CurrentSoundOutput() { return g_output ? *g_output : DefaultSoundOutput(); }

bool PlayResourceSound(const QString& name, bool wait, bool soundOption) {
    if (!soundOption) return false;
    const auto wav = BuiltinResource(ResourceType::RcData, name);
    if (!wav) return false;
    return CurrentSoundOutput().Play(*wav, wait);
}

}  // namespace pelko
