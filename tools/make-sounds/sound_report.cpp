// sound-report FOLDER [PICTURE.png]
// Prints, for every WAV in FOLDER, its length, peak, loudest 100 ms and the largest
// sample at either end (a click shows as a large end sample), and draws the waveforms
// one under the other into PICTURE.png, for looking the built-in sounds over.
#include "sound_wave.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Converts a sample size to decibels against 16-bit full scale: 32768 gives 0 dBFS and 16384 about
// -6.0 dBFS. The 1e-9 floor keeps a silent sound from taking the log of zero.
double Dbfs(double v) { return 20 * std::log10(std::max(v, 1e-9) / 32768.0); }

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only when none is set, so the tool runs without a display and
    // still has QImage and QPainter.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: sound-report FOLDER [PICTURE.png]\n");
        return 2;
    }
    struct Sound { QString Name; pelko::WaveData Wave; std::vector<int> Samples; };
    std::vector<Sound> sounds;
    const QDir dir(args[0]);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        auto wave = pelko::ParseWave(f.readAll());
        if (!wave || wave->BitsPerSample != 16) continue;
        // Each frame is 2 * Channels bytes, so reading the first two bytes of each frame takes the
        // first channel. The i + 1 bound stops before a trailing odd byte.
        Sound s{name, *wave, {}};
        // The first channel is enough to look at.
        for (qsizetype i = 0; i + 1 < wave->Pcm.size(); i += 2 * wave->Channels)
            s.Samples.push_back(qFromLittleEndian<qint16>(wave->Pcm.constData() + i));
        if (!s.Samples.empty()) sounds.push_back(std::move(s));
    }
    std::printf("%-22s %8s %9s %13s %9s\n", "sound", "length", "peak", "loudest 100ms", "ends");
    for (const auto& s : sounds) {
        int peak = 0;
        for (int v : s.Samples) peak = std::max(peak, std::abs(v));
        // The loudest level is the RMS of 100 ms windows stepped by 10 ms: at 44100 Hz the window
        // is 4410 samples and the step is 441. Windows cut short at the end still divide by the
        // full window length.
        const size_t window = size_t(s.Wave.SampleRate / 10);
        double loudest = 0;
        for (size_t at = 0; at < s.Samples.size(); at += window / 10) {
            double sum = 0;
            const size_t end = std::min(s.Samples.size(), at + window);
            for (size_t i = at; i < end; ++i) sum += double(s.Samples[i]) * s.Samples[i];
            loudest = std::max(loudest, std::sqrt(sum / double(window)));
        }
        const int ends = std::max(std::abs(s.Samples.front()), std::abs(s.Samples.back()));
        std::printf("%-22s %6lld ms %5.1f dBFS %8.1f dBFS %9d\n", qPrintable(s.Name),
                    static_cast<long long>(s.Wave.DurationMs()), Dbfs(peak), Dbfs(loudest), ends);
    }
    // The picture is drawn only when a path was given and at least one sound was read.
    if (args.size() < 2 || sounds.empty()) return 0;

    const int width = 900, rowHeight = 110;
    QImage picture(width, rowHeight * int(sounds.size()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    qint64 longest = 0;
    for (const auto& s : sounds) longest = std::max(longest, s.Wave.DurationMs());
    for (size_t row = 0; row < sounds.size(); ++row) {
        const auto& s = sounds[row];
        const int middle = int(row) * rowHeight + rowHeight / 2;
        // All rows share one time scale set by the longest sound, so shorter sounds stop partway
        // across. With a 1000 ms longest sound at 44100 Hz over 900 pixels, each column covers 49
        // samples.
        const double samplesPerPixel = double(longest) * s.Wave.SampleRate / 1000.0 / width;
        p.setPen(QColor(225, 225, 225));
        p.drawLine(0, middle, width, middle);
        p.setPen(QColor(20, 60, 160));
        for (int x = 0; x < width; ++x) {
            const size_t a = size_t(x * samplesPerPixel), b = size_t((x + 1) * samplesPerPixel);
            if (a >= s.Samples.size()) break;
            // lo and hi start at zero so each column's line always crosses the centre line, and
            // the range runs through b inclusive.
            int lo = 0, hi = 0;
            for (size_t i = a; i < std::min(b + 1, s.Samples.size()); ++i) {
                lo = std::min(lo, s.Samples[i]);
                hi = std::max(hi, s.Samples[i]);
            }
            // Full scale maps to rowHeight / 2 - 4 = 51 pixels either side of the middle. y grows
            // downward, so hi is subtracted.
            p.drawLine(x, middle - hi * (rowHeight / 2 - 4) / 32768, x, middle - lo * (rowHeight / 2 - 4) / 32768);
        }
        p.setPen(Qt::black);
        p.drawText(6, int(row) * rowHeight + 14,
                   QStringLiteral("%1  %2 ms").arg(s.Name).arg(s.Wave.DurationMs()));
        p.setPen(QColor(200, 200, 200));
        p.drawLine(0, int(row + 1) * rowHeight - 1, width, int(row + 1) * rowHeight - 1);
    }
    p.end();
    if (!picture.save(args[1])) {
        std::fprintf(stderr, "sound-report: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
