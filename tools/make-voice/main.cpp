// make-voice [--espeak PROGRAM] FOLDER
// Speaks every card name in the ten languages with espeak-ng and writes the sounds as
// FOLDER/RCDATA/<card>Voice<lang>.wav (for example RCDATA/Bu06VoiceKor.wav), trimmed of
// leading and trailing silence, faded at both ends and brought to one loudness.
// `make-package KavCVoice3.dll FOLDER` then packs them.
#include "card_names.h"
#include "sound_wave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

namespace {

// One espeak-ng run: the words, the voice, and the WAV path that espeak writes and Tidy then
// rewrites.
struct Job {
    QString Text;
    QString Voice;
    QString Path;
};

// Little-endian header fields for the WAV that Tidy writes.
QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray Le16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// Cuts the silence espeak-ng leaves around the words, fades the ends so they do not
// click and scales the peak to 80 % of full scale. Mono 16-bit only.
bool Tidy(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto wave = pelko::ParseWave(file.readAll());
    file.close();
    if (!wave || wave->Channels != 1 || wave->BitsPerSample != 16) return false;
    // Two bytes per sample; mono was checked just above.
    std::vector<double> s(size_t(wave->Pcm.size() / 2));
    for (size_t i = 0; i < s.size(); ++i) s[i] = qFromLittleEndian<qint16>(wave->Pcm.constData() + 2 * i);
    // 300 out of 32767 is about -41 dBFS. Anything quieter at either end counts as silence.
    const double threshold = 300;
    auto first = std::find_if(s.begin(), s.end(), [&](double v) { return std::abs(v) > threshold; });
    auto last = std::find_if(s.rbegin(), s.rend(), [&](double v) { return std::abs(v) > threshold; });
    if (first == s.end()) return false;  // nothing was said
    const size_t margin = size_t(wave->SampleRate / 100);  // 10 ms
    // Keeps 10 ms before the first loud sample, clamped at the start; at 22050 Hz the margin is
    // 220 samples.
    const size_t begin = size_t(std::max<ptrdiff_t>(0, (first - s.begin()) - ptrdiff_t(margin)));
    // s.rend() - last is one past the last loud sample's index. Twice the margin, 20 ms, is kept
    // after it, clamped to the end.
    const size_t end = std::min(s.size(), size_t(s.rend() - last) + 2 * margin);
    std::vector<double> cut(s.begin() + ptrdiff_t(begin), s.begin() + ptrdiff_t(end));
    // Fade-in is 5 ms and fade-out 20 ms; the final sample is multiplied by zero.
    const size_t fadeIn = std::min(cut.size(), size_t(wave->SampleRate / 200));
    const size_t fadeOut = std::min(cut.size(), size_t(wave->SampleRate / 50));
    for (size_t i = 0; i < fadeIn; ++i) cut[i] *= double(i) / double(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i) cut[cut.size() - 1 - i] *= double(i) / double(fadeOut);
    // peak starts at 1, so the gain never divides by zero.
    double peak = 1;
    for (double v : cut) peak = std::max(peak, std::abs(v));
    const double gain = 0.8 * 32767 / peak;

    QByteArray pcm;
    pcm.reserve(qsizetype(cut.size() * 2));
    for (double v : cut) pcm += Le16(quint16(qint16(std::lround(std::clamp(v * gain, -32767.0, 32767.0)))));
    // The rebuilt header is PCM, mono, 16-bit at the original rate, with a byte rate of rate × 2
    // and a block align of 2.
    QByteArray out = "RIFF" + Le32(quint32(36 + pcm.size())) + "WAVEfmt " + Le32(16) + Le16(1) + Le16(1) +
                     Le32(quint32(wave->SampleRate)) + Le32(quint32(wave->SampleRate * 2)) + Le16(2) +
                     Le16(16) + "data" + Le32(quint32(pcm.size())) + pcm;
    // Reopening with Truncate replaces espeak's file in place. Tidy returns true only if every
    // byte was written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(out) == out.size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString espeak = QStringLiteral("espeak-ng");
    // --espeak and its value are removed wherever they appear, so only the folder is left to
    // count.
    if (const int i = int(args.indexOf(QStringLiteral("--espeak"))); i >= 0 && i + 1 < args.size()) {
        espeak = args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: make-voice [--espeak PROGRAM] FOLDER\n");
        return 2;
    }
    // mkpath also creates FOLDER itself when it is missing.
    const QString folder = QDir(args[0]).filePath(QStringLiteral("RCDATA"));
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make-voice: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    std::deque<Job> jobs;
    const QStringList cards = pelko::voice::CardCodes();
    const auto& languages = pelko::voice::SpokenLanguages();
    // Languages are outer and cards inner, giving 10 × 36 = 360 jobs, with paths such as
    // RCDATA/Ch06VoiceEng.wav.
    for (int l = 0; l < languages.size(); ++l)
        for (int c = 0; c < cards.size(); ++c)
            jobs.push_back({pelko::voice::CardName(c, l), languages[l].Voice,
                            QDir(folder).filePath(cards[c] + "Voice" + languages[l].Code + ".wav")});

    // A few espeak-ng runs at a time; each one is short.
    const int parallel = 3;
    struct Running { QProcess* Process; Job Work; };
    std::vector<Running> running;
    int failures = 0;
    while (!jobs.empty() || !running.empty()) {
        // Starts processes until three are running; the oldest is then waited on, and the next
        // pass refills the free slot.
        while (!jobs.empty() && int(running.size()) < parallel) {
            auto* p = new QProcess;
            // espeak's error output goes to this tool's stderr, so its messages appear next to the
            // failure line.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // -s 150 sets the speaking rate, and -w makes espeak write the WAV to the path instead
            // of playing it.
            p->start(espeak, {"-v", jobs.front().Voice, "-s", "150", "-w", jobs.front().Path, jobs.front().Text});
            running.push_back({p, jobs.front()});
            jobs.pop_front();
        }
        Running r = running.front();
        running.erase(running.begin());
        // A job succeeds only if espeak finishes within 30 s, exits normally with code 0, and Tidy
        // succeeds. Any other outcome is reported and counted.
        const bool ok = r.Process->waitForFinished(30000) && r.Process->exitStatus() == QProcess::NormalExit &&
                        r.Process->exitCode() == 0 && Tidy(r.Work.Path);
        if (!ok) {
            std::fprintf(stderr, "make-voice: could not speak \"%s\" (%s)\n", qPrintable(r.Work.Text),
                         qPrintable(r.Work.Voice));
            ++failures;
        }
        delete r.Process;
    }
    // Exits with 1 if any card failed; the summary is printed only on full success.
    if (failures) return 1;
    std::printf("make-voice: %lld card names in %s\n", static_cast<long long>(cards.size() * languages.size()),
                qPrintable(folder));
    return 0;
}
