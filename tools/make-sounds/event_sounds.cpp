#include "event_sounds.h"

#include "synth.h"

#include <cmath>

namespace pelko::sounds {
namespace {

// Vowel shapes for the crowd voices.
const std::vector<Formant> kVowelAh = {{800, 110, 1.0}, {1200, 130, 0.55}, {2500, 200, 0.2}};
const std::vector<Formant> kVowelEy = {{550, 100, 1.0}, {1800, 150, 0.5}, {2600, 220, 0.25}};
const std::vector<Formant> kVowelOh = {{450, 90, 1.0}, {800, 110, 0.6}, {2600, 250, 0.08}};

// The shuffle: a riffle of quick card flicks that speeds up and dies away, then the
// deck is squared with a soft knock.
std::vector<int16_t> Shuffle() {
    Noise noise(11);
    Samples s = Silence(0.8);
    double t = 0.02;
    const int flicks = 34;
    for (int i = 0; i < flicks; ++i) {
        const double x = double(i) / flicks;
        const double gain = (0.45 + 0.55 * std::sin(kPi * std::min(1.0, x * 1.25))) * noise.Uniform(0.7, 1.0);
        Mix(s, Click(noise, noise.Uniform(2600, 4200), 1.2, 0.0025, 0.012), t, gain);
        t += 0.012 + 0.006 * x + noise.Uniform(0.0, 0.003);
    }
    // The whir of the cards' edges under the flicks.
    Samples whir = Silence(t);
    for (size_t i = 0; i < whir.size(); ++i) whir[i] = 0.08 * noise.Next();
    Apply(whir, Biquad::BandPass(3000, 0.6));
    Envelope(whir, 0.05, 0.15);
    Mix(s, whir, 0.02);
    Samples knock = Click(noise, 900, 1.5, 0.012, 0.07);
    Samples thump = Silence(0.07);
    for (size_t i = 0; i < thump.size(); ++i)
        thump[i] = 0.6 * std::sin(2 * kPi * 180 * i / kRate) * std::exp(-double(i) / kRate / 0.015);
    Mix(s, knock, t + 0.06, 1.2);
    Mix(s, thump, t + 0.06, 0.8);
    s.resize(static_cast<size_t>((t + 0.16) * kRate), 0.0);
    return Finish(s, 0.7);
}

// A card laid on the table: a bright slap over a soft low knock.
std::vector<int16_t> CardSnap() {
    Noise noise(23);
    Samples s = Click(noise, 2200, 0.9, 0.010, 0.11);
    Samples body = Silence(0.11);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = 0.5 * std::sin(2 * kPi * 210 * i / kRate) * std::exp(-double(i) / kRate / 0.012);
    Mix(s, body, 0.0);
    Mix(s, Click(noise, 5000, 1.0, 0.003, 0.02), 0.0, 0.4);
    return Finish(s, 0.65);
}

// Two mallet notes; rising for a bid, falling and softer for a pass.
std::vector<int16_t> TwoTones(double first, double second, double peak) {
    Samples s = Silence(0.42);
    Mix(s, Mallet(NoteHz(first), 0.22), 0.0);
    Mix(s, Mallet(NoteHz(second), 0.3), 0.12);
    return Finish(s, peak);
}
std::vector<int16_t> Bid() { return TwoTones(76, 81, 0.6); }    // E5 then A5
std::vector<int16_t> Pass() { return TwoTones(69, 64, 0.5); }   // A4 then E4

// A clear bell: a hand shows its points.
std::vector<int16_t> Ding() {
    Samples s = Bell(NoteHz(84), 0.7);  // C6
    return Finish(s, 0.6);
}

// A low buzz for a burnt hand: two detuned reedy tones sinking a little.
std::vector<int16_t> Buzz() {
    Samples s = Silence(0.5);
    for (double detune : {0.0, 0.06}) {
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kRate;
            const double f = 110 * (1 + detune / 10) * (1 - 0.12 * t);
            phase += 2 * kPi * f / kRate;
            double v = 0;
            for (int k = 1; k <= 24; k += 2) v += std::sin(k * phase) / k;  // square-ish, band-limited
            s[i] += 0.5 * v;
        }
    }
    Apply(s, Biquad::LowPass(1400, 0.8));
    Envelope(s, 0.01, 0.12);
    return Finish(s, 0.42);
}

// A short fanfare: an arpeggio climbing to a held top note over a chord.
std::vector<int16_t> Fanfare(const std::vector<double>& notes, double step, double hold,
                             const std::vector<double>& chord) {
    Samples s = Silence(0.1);
    double t = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        Mix(s, Brass(NoteHz(notes[i]), last ? hold : step * 1.1, last ? 0.008 : 0.0), t, 0.8);
        if (!last) t += step;
    }
    for (double n : chord) Mix(s, Brass(NoteHz(n), hold, 0.004), t, 0.35);
    return Finish(s, 0.55);
}
std::vector<int16_t> SpecialHand() { return Fanfare({67, 72, 76}, 0.11, 0.65, {72, 76}); }
std::vector<int16_t> BestPlace() {
    return Fanfare({67, 67, 67, 72, 76, 79}, 0.12, 0.95, {64, 67, 72});
}

// The crowd cheers: many voices rising in pitch, with applause.
std::vector<int16_t> Cheers() {
    Noise noise(37);
    const double length = 1.6;
    Samples s = Silence(length);
    for (int v = 0; v < 18; ++v) {
        const double base = noise.Uniform(170, 330);
        const double len = noise.Uniform(0.9, 1.3);
        Mix(s, Voice(base, base * noise.Uniform(1.25, 1.6), len, v % 2 ? kVowelAh : kVowelEy,
                     noise.Uniform(5, 8), 0.02),
            noise.Uniform(0.0, 0.3), noise.Uniform(0.5, 1.0));
    }
    for (double t = 0.05; t < 1.5; t += noise.Uniform(0.015, 0.04)) {
        const double fade = t < 1.0 ? 1.0 : (1.5 - t) / 0.5;
        Mix(s, Click(noise, noise.Uniform(1100, 2200), 1.1, 0.005, 0.03), t, 2.2 * fade * noise.Uniform(0.4, 1.0));
    }
    s.resize(static_cast<size_t>(length * kRate));
    Envelope(s, 0.03, 0.3);
    return Finish(s, 0.7);
}

// The crowd groans: a few voices sagging in pitch on an "oh".
std::vector<int16_t> Groans() {
    Noise noise(41);
    const double length = 1.3;
    Samples s = Silence(length);
    for (int v = 0; v < 9; ++v) {
        const double base = noise.Uniform(180, 260);
        Mix(s, Voice(base, base * noise.Uniform(0.55, 0.7), noise.Uniform(1.0, 1.15), kVowelOh,
                     noise.Uniform(4, 6), 0.015),
            noise.Uniform(0.0, 0.12), noise.Uniform(0.6, 1.0));
    }
    s.resize(static_cast<size_t>(length * kRate));
    Envelope(s, 0.02, 0.2);
    return Finish(s, 0.65);
}

// A rising arpeggio of chimes.
std::vector<int16_t> Chimes(const std::vector<double>& notes, double step, double ring, double peak) {
    Samples s = Silence(0.1);
    double t = 0;
    for (double n : notes) {
        Mix(s, Bell(NoteHz(n), ring, 0.7), t, 0.8);
        t += step;
    }
    return Finish(s, peak);
}
std::vector<int16_t> GoodPlace() { return Chimes({72, 76, 79, 84}, 0.13, 0.8, 0.6); }
std::vector<int16_t> TournamentSuccess() { return Chimes({79, 84, 88, 91}, 0.08, 0.6, 0.55); }
std::vector<int16_t> Success() { return Chimes({84, 88, 91}, 0.09, 0.5, 0.5); }

// "Wah, wah, wah, wah-h": a sad muted trombone walking down.
std::vector<int16_t> BadPlace() {
    Samples s = Silence(0.1);
    const double notes[] = {55, 54, 53, 52};
    double t = 0;
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Samples n = Brass(NoteHz(notes[i]), last ? 0.95 : 0.34, last ? 0.03 : 0.0);
        // The mute opens and closes: a band-pass sweeping up then down.
        Samples out(n.size());
        Biquad mute = Biquad::BandPass(500, 1.2);
        for (size_t j = 0; j < n.size(); ++j) {
            if (j % 64 == 0) {
                const double x = double(j) / n.size();
                mute.Retune(Biquad::BandPass(500 + 900 * std::sin(kPi * std::min(1.0, x * (last ? 3.0 : 1.0))), 1.2));
            }
            out[j] = n[j] + 1.5 * mute.Step(n[j]);
        }
        Apply(out, Biquad::LowPass(1600, 0.9));
        Mix(s, out, t);
        t += 0.4;
    }
    return Finish(s, 0.6);
}

// Clock ticks: a wooden tick while there is time, a sharper tick-beep near the end.
std::vector<int16_t> TickCalm() {
    Samples s = Silence(0.06);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = std::sin(2 * kPi * 1750 * t) * std::exp(-t / 0.008) +
               0.5 * std::sin(2 * kPi * 2900 * t) * std::exp(-t / 0.004);
    }
    return Finish(s, 0.45);
}
std::vector<int16_t> TickUrgent() {
    Samples s = Silence(0.12);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = std::sin(2 * kPi * 2200 * t) * std::exp(-t / 0.006) +
               0.6 * std::sin(2 * kPi * 1320 * t) * (t < 0.09 ? 1.0 : 0.0) * std::exp(-t / 0.05);
    }
    Envelope(s, 0.001, 0.03);
    return Finish(s, 0.55);
}

// A window opens: a soft pop and a short upward swish.
std::vector<int16_t> WindowOpen() {
    Noise noise(53);
    Samples swish = Silence(0.14);
    for (size_t i = 0; i < swish.size(); ++i) swish[i] = noise.Next();
    // Sweep a band-pass upward in small blocks.
    Samples out(swish.size(), 0.0);
    Biquad band = Biquad::BandPass(900, 2.0);
    for (size_t i = 0; i < swish.size(); ++i) {
        if (i % 64 == 0) band.Retune(Biquad::BandPass(900 + 2600 * double(i) / swish.size(), 2.0));
        out[i] = band.Step(swish[i]);
    }
    Envelope(out, 0.05, 0.07);
    Samples s = Silence(0.16);
    Mix(s, out, 0.0, 0.6);
    Samples pop = Silence(0.05);
    for (size_t i = 0; i < pop.size(); ++i) {
        const double t = double(i) / kRate;
        pop[i] = std::sin(2 * kPi * (700 + 500 * t / 0.05) * t) * std::exp(-t / 0.01);
    }
    Mix(s, pop, 0.0);
    return Finish(s, 0.5);
}

// Something failed: two low, rounded tones going down.
std::vector<int16_t> Failure() {
    Samples s = Silence(0.5);
    const double notes[] = {NoteHz(62), NoteHz(55)};  // D4, G3
    for (int n = 0; n < 2; ++n) {
        Samples tone = Silence(n ? 0.3 : 0.17);
        double phase = 0;
        for (size_t i = 0; i < tone.size(); ++i) {
            phase += 2 * kPi * notes[n] / kRate;
            double v = 0;
            for (int k = 1; k <= 9; k += 2) v += std::sin(k * phase) / (k * k);
            tone[i] = v;
        }
        Envelope(tone, 0.01, 0.08);
        Mix(s, tone, n * 0.19);
    }
    Apply(s, Biquad::LowPass(1500));
    return Finish(s, 0.4);
}

}  // namespace

const std::vector<EventSound>& EventSounds() {
    static const std::vector<EventSound> sounds = {
        {"WTasoKo", &Shuffle},     {"WHodsDo", &CardSnap},   {"WDiPlay", &Bid},
        {"WDiPass", &Pass},        {"WDing_1", &Ding},       {"WKoloNo", &Buzz},
        {"WPlMore", &SpecialHand}, {"WKoGood", &Cheers},     {"WKoBads", &Groans},
        {"WFiBest", &BestPlace},   {"WFiGood", &GoodPlace},  {"WFiBads", &BadPlace},
        {"WKoGutX", &TournamentSuccess},                     {"STimerA", &TickCalm},
        {"STimerB", &TickUrgent},  {"WOpenFo", &WindowOpen}, {"WToMenK", &Success},
        {"WWrongs", &Failure},
    };
    return sounds;
}

}  // namespace pelko::sounds
