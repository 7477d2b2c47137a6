// Small offline synthesizer for the built-in sounds: sample buffers, envelopes,
// filters and a few instrument voices. Everything is deterministic so that every
// build makes the same bytes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pelko::sounds {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples Silence(double seconds);
// Adds `what` into `into` starting at `at` seconds, growing `into` when needed.
void Mix(Samples& into, const Samples& what, double at, double gain = 1.0);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

// Second-order filter (audio cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double hz, double q = 0.7071);
    static Biquad HighPass(double hz, double q = 0.7071);
    static Biquad BandPass(double hz, double q);
    double Step(double x);
    // Takes the other filter's response but keeps this one's memory, for sweeps.
    void Retune(const Biquad& other);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
void Apply(Samples& s, Biquad f);

// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(unsigned seed) : engine_(seed) {}
    double Next() { return dist_(engine_); }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine_); }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_{-1.0, 1.0};
};

// A bell or chime: inharmonic partials that die away, higher ones faster.
Samples Bell(double hz, double seconds, double brightness = 1.0);
// A mallet tone (marimba-like): a sine with a short bright knock at the start.
Samples Mallet(double hz, double seconds);
// A soft brass tone: band-limited sawtooth whose brightness follows the loudness.
Samples Brass(double hz, double seconds, double vibratoDepth = 0.006);
// A sung vowel with gliding pitch: harmonics shaped by formants (hz, bandwidth, gain).
struct Formant { double Hz, Width, Gain; };
Samples Voice(double startHz, double endHz, double seconds, const std::vector<Formant>& vowel,
              double vibratoHz, double vibratoDepth);
// A short noise click band-limited around `hz`.
Samples Click(Noise& noise, double hz, double q, double decaySeconds, double seconds);

// Attack/decay envelope over a whole buffer: linear attack, hold, cosine release.
void Envelope(Samples& s, double attack, double release);

// Ends the sound cleanly (short fades at both ends, no DC) and scales its peak to `peak`
// of full scale, then converts to 16-bit samples.
std::vector<int16_t> Finish(Samples s, double peak);

// Writes a RIFF WAVE file: PCM, 44.1 kHz, 16-bit, mono.
bool WriteWav(const std::string& path, const std::vector<int16_t>& pcm);

}  // namespace pelko::sounds
