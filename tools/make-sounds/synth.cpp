/*
 * Builds sounds as buffers of double samples at kRate. The voice functions (Bell, Mallet, Brass,
 * Voice, Click) each fill a buffer that starts from Silence, Mix lays buffers over one another at
 * given times, and Envelope and Biquad filters shape them. Finish then turns the result into
 * 16-bit samples, and WriteWav stores those as a mono WAV. Biquad keeps its coefficients and its
 * last two inputs and outputs; Apply takes the filter by value, so the caller's filter keeps its
 * own state. Click is the only voice that draws randomness, from the Noise passed in.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace pelko::sounds {

// Rounds to the nearest sample: 0.5 s gives 22050 zeros.
Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0);
}

void Mix(Samples& into, const Samples& what, double at, double gain) {
    // The start is rounded to the nearest sample, so 1.0 s gives index 44100. into grows with
    // zeros, so a sound placed past its end is still heard whole.
    const size_t start = static_cast<size_t>(std::lround(at * kRate));
    if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0);
    for (size_t i = 0; i < what.size(); ++i) into[start + i] += gain * what[i];
}

// Each 12 notes double the frequency: 81 gives 880 Hz and 60 about 261.6 Hz.
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

namespace {
struct Coeffs { double w, cosw, alpha; };
// w is the frequency in radians per sample and alpha sets the bandwidth from q. Every filter below
// divides its coefficients by a0 = 1 + alpha, so Step can leave a0 out.
Coeffs Prepare(double hz, double q) {
    const double w = 2 * kPi * hz / kRate;
    return {w, std::cos(w), std::sin(w) / (2 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
    const auto c = Prepare(hz, q);
    const double a0 = 1 + c.alpha;
    Biquad f;
    f.b0_ = (1 - c.cosw) / 2 / a0;
    f.b1_ = (1 - c.cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c.cosw / a0;
    f.a2_ = (1 - c.alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const auto c = Prepare(hz, q);
    const double a0 = 1 + c.alpha;
    Biquad f;
    f.b0_ = (1 + c.cosw) / 2 / a0;
    f.b1_ = -(1 + c.cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c.cosw / a0;
    f.a2_ = (1 - c.alpha) / a0;
    return f;
}

// b1 is zero and b2 is -b0: this is the band-pass form whose gain at hz is 1.
Biquad Biquad::BandPass(double hz, double q) {
    const auto c = Prepare(hz, q);
    const double a0 = 1 + c.alpha;
    Biquad f;
    f.b0_ = c.alpha / a0;
    f.b1_ = 0;
    f.b2_ = -c.alpha / a0;
    f.a1_ = -2 * c.cosw / a0;
    f.a2_ = (1 - c.alpha) / a0;
    return f;
}

double Biquad::Step(double x) {
    // Direct form I: y uses the two previous inputs and outputs, and the history shifts only after
    // y is computed.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Biquad::Retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

void Apply(Samples& s, Biquad f) {
    for (double& v : s) v = f.Step(v);
}

Samples Bell(double hz, double seconds, double brightness) {
    struct Partial { double Ratio, Gain, Decay; };
    // Decay is a fraction of the note length. For a 2 s bell the fundamental fades with a 1.6 s
    // time constant and the 5.43 partial with 0.24 s.
    static const Partial partials[] = {
        {0.5, 0.25, 0.9}, {1.0, 1.0, 0.8}, {2.0, 0.45, 0.45}, {2.76, 0.32, 0.3},
        {4.07, 0.18 , 0.18}, {5.43, 0.10, 0.12},
    };
    Samples s = Silence(seconds);
    for (const auto& p : partials) {
        const double f = hz * p.Ratio;
        // Partials above 45% of the rate (about 19.8 kHz) are skipped, keeping them below the
        // Nyquist limit.
        if (f > kRate * 0.45) continue;
        // brightness scales only the partials from ratio 2.0 up; the 0.5 hum and the fundamental
        // keep their gain.
        const double gain = p.Gain * (p.Ratio > 1.5 ? brightness : 1.0);
        const double decay = p.Decay * seconds;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kRate;
            s[i] += gain * std::sin(2 * kPi * f * t) * std::exp(-t / decay);
        }
    }
    Envelope(s, 0.002, 0.03);
    return s;
}

Samples Mallet(double hz, double seconds) {
    Samples s = Silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // The fundamental fades over 0.35 of the length, while the 4th harmonic (15 ms) and the
        // 10th (4 ms) die almost at once, which gives the knock.
        s[i] = std::sin(2 * kPi * hz * t) * std::exp(-t / (0.35 * seconds)) +
               0.35 * std::sin(2 * kPi * hz * 4 * t) * std::exp(-t / 0.015) +
               0.12 * std::sin(2 * kPi * hz * 10 * t) * std::exp(-t / 0.004);
    }
    Envelope(s, 0.002, 0.02);
    return s;
}

Samples Brass(double hz, double seconds, double vibratoDepth) {
    Samples s = Silence(seconds);
    // Short notes speak quickly, like tongued trumpet notes.
    const double attack = std::min(0.04, seconds / 8);
    // For a 0.2 s note the attack is 25 ms and the release is 40 ms.
    const double release = std::min(0.06, seconds / 5);
    // Each harmonic keeps its own running phase, so the vibrato bends the frequency without phase
    // jumps.
    std::vector<double> phase(40, 0.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        // After the attack the level sags linearly and ends just above 0.75, since t - attack
        // stays below seconds.
        double env = t < attack ? t / attack : 1.0 - 0.25 * std::min(1.0, (t - attack) / seconds);
        if (t > seconds - release) env *= 0.5 + 0.5 * std::cos(kPi * (t - (seconds - release)) / release);
        const double vib = t > 0.12 ? vibratoDepth * std::sin(2 * kPi * 5.5 * t) : 0.0;
        const double f0 = hz * (1 + vib);
        // Harmonic k weighs bright^(k-1)/k, so louder means brighter. At env 1 the third harmonic
        // weighs 0.75²/3 ≈ 0.19; at env 0 it weighs 0.35²/3 ≈ 0.04.
        const double bright = 0.35 + 0.4 * env;
        double v = 0, g = 1;
        for (size_t k = 1; k <= phase.size(); ++k) {
            const double f = f0 * double(k);
            // The sum stops at the 40th harmonic or at 12 kHz, whichever comes first.
            if (f > 12000) break;
            phase[k - 1] += 2 * kPi * f / kRate;
            v += g / double(k) * std::sin(phase[k - 1]);
            g *= bright;
        }
        s[i] = env * v;
    }
    return s;
}

Samples Voice(double startHz, double endHz, double seconds, const std::vector<Formant>& vowel,
              double vibratoHz, double vibratoDepth) {
    Samples s = Silence(seconds);
    std::vector<double> phase(60, 0.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double x = t / seconds;
        // A smoothstep in log frequency: halfway through, the pitch is the geometric mean, so a
        // 200 to 800 Hz glide passes 400 Hz. It starts and ends slowly.
        const double glide = startHz * std::pow(endHz / startHz, x * x * (3 - 2 * x));
        const double f0 = glide * (1 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t));
        double v = 0;
        for (size_t k = 1; k <= phase.size(); ++k) {
            const double f = f0 * double(k);
            if (f > 8000) break;
            phase[k - 1] += 2 * kPi * f / kRate;
            double shape = 0;
            for (const auto& fm : vowel) {
                // Each formant adds Gain/(1+d²), where d is the harmonic's distance from the
                // formant centre in widths; one width away gives half the gain.
                const double d = (f - fm.Hz) / fm.Width;
                shape += fm.Gain / (1 + d * d);
            }
            // Harmonics fall as k^-0.6 before formant shaping. The loop stops at 60 harmonics or 8
            // kHz.
            v += shape / std::pow(double(k), 0.6) * std::sin(phase[k - 1]);
        }
        s[i] = v;
    }
    Envelope(s, 0.08 * seconds, 0.35 * seconds);
    return s;
}

// noise is taken by reference, so successive clicks continue one seeded sequence.
Samples Click(Noise& noise, double hz, double q, double decaySeconds, double seconds) {
    Samples s = Silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = noise.Next() * std::exp(-t / decaySeconds);
    }
    Apply(s, Biquad::BandPass(hz, q));
    Envelope(s, 0.0005, std::min(0.005, seconds / 4));
    return s;
}

void Envelope(Samples& s, double attack, double release) {
    // Both lengths are clamped to the buffer. When attack and release overlap, both apply to the
    // shared samples.
    const size_t a = std::min(s.size(), static_cast<size_t>(attack * kRate));
    const size_t r = std::min(s.size(), static_cast<size_t>(release * kRate));
    for (size_t i = 0; i < a; ++i) s[i] *= double(i) / double(a);
    for (size_t i = 0; i < r; ++i) {
        const double x = double(i) / double(r);
        // The last r samples follow a half cosine from 1 down toward 0; a 0.03 s release covers
        // 1323 samples.
        s[s.size() - r + i] *= 0.5 + 0.5 * std::cos(kPi * x);
    }
}

std::vector<int16_t> Finish(Samples s, double peak) {
    Apply(s, Biquad::HighPass(25.0));  // no DC, no sub-bass thump
    Envelope(s, 0.002, 0.008);
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    // The largest magnitude maps to peak of 32767: with peak 0.8 and top 2.5 the scale is about
    // 10485. An all-silent buffer gets scale 0 instead of a division by zero.
    const double scale = top > 0 ? peak * 32767.0 / top : 0.0;
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Clamping to ±32767 means -32768 is never written.
        const double v = std::clamp(s[i] * scale, -32767.0, 32767.0);
        pcm[i] = static_cast<int16_t>(std::lround(v));
    }
    return pcm;
}

namespace {
// Little-endian byte order, as RIFF requires.
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    out.write(b, 4);
}
}  // namespace

bool WriteWav(const std::string& path, const std::vector<int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);           // PCM
    Put16(out, 1);           // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);   // bytes per second
    Put16(out, 2);           // block align
    Put16(out, 16);          // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (int16_t v : pcm) Put16(out, static_cast<uint16_t>(v));
    // This is the stream state after all writes, so a failed open or write returns false.
    return static_cast<bool>(out);
}

}  // namespace pelko::sounds
