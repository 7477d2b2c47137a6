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

#include <memory>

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

// Lives on the sound thread and owns the audio sink there, so that feeding the device
// never competes with the window's painting.
class SinkWorker : public QObject {
public:
    // Called on the sound thread. The sink is let go a little after the sound's end so
    // that a long device buffer is not cut off.
    void Start(const QAudioDevice& device, const QAudioFormat& format, const QByteArray& pcm, qint64 durationMs,
               quint64 id) {
        Release();
        buffer_ = std::make_unique<QBuffer>();
        buffer_->setData(pcm);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sinkId_ = id;
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this, id](QAudio::State state) {
            if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) Failed(id);
        });
        sink_->start(buffer_.get());
        if (sink_->error() != QAudio::NoError) {
            Failed(id);
            return;
        }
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

private:
    // A sink that failed gives the device back, not from inside the sink's own signal,
    // and not if a newer sound has taken its place meanwhile.
    void Failed(quint64 id) {
        QMetaObject::invokeMethod(this, [this, id] {
            if (sinkId_ == id) Release();
        }, Qt::QueuedConnection);
    }

    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
    quint64 sinkId_ = 0;
};

class QtSoundOutput final : public SoundOutput {
public:
    ~QtSoundOutput() override { Shutdown(); }

    int Play(const QByteArray& wav) override {
        if (!QCoreApplication::instance()) return -1;
        const auto wave = ParseWave(wav);
        if (!wave || wave->Pcm.isEmpty()) return -1;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = FormatOf(*wave);
        if (device.isNull() || !device.isFormatSupported(format)) return -1;
        if (!StartThread()) return -1;
        const quint64 id = ++lastId_;
        const qint64 duration = wave->DurationMs();
        QMetaObject::invokeMethod(worker_, [w = worker_, device, format, pcm = wave->Pcm, duration, id] {
            w->Start(device, format, pcm, duration, id);
        });
        // The device's own delay before the last sample is heard.
        return static_cast<int>(duration + kEndMarginMs);
    }

    void Stop() override {
        if (!worker_) return;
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

int PlayResourceSound(const QString& name, bool soundOption) {
    if (!soundOption) return -1;
    const auto wav = BuiltinResource(ResourceType::RcData, name);
    if (!wav) return -1;
    return CurrentSoundOutput().Play(*wav);
}

}  // namespace pelko
