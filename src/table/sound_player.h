// Event sounds: the built-in WAVs played from memory.
//
// One sound plays at a time: a new sound replaces one still playing. Nothing here
// waits: a call returns at once with the sound's length, and a caller that plays a
// sound "to its end" resumes after that long (the deal flow's step queue does).
// Without an audio device (a headless box, CI) every call stays silent, never fails,
// and reports that nothing played, so nobody waits.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelko {

// Where the sounds go. The program uses the Qt Multimedia output; tests may put a
// recording output in its place.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a WAV held in memory, replacing the sound that is playing. Returns the
    // sound's length in milliseconds, or -1 when nothing was played (no device,
    // unreadable data).
    virtual int Play(const QByteArray& wav) = 0;
    // Silences the current sound.
    virtual void Stop() = 0;
};

// The Qt Multimedia output (created on first use).
SoundOutput& DefaultSoundOutput();
// The output used by PlayResourceSound and SpeakCard; nullptr restores the default.
void SetSoundOutput(SoundOutput* output);
SoundOutput& CurrentSoundOutput();

// Plays the built-in sound `name` (for example "WDiPlay"). Does nothing at all when
// `soundOption` is off. Returns the sound's length in milliseconds, -1 when nothing
// was played.
int PlayResourceSound(const QString& name, bool soundOption);

}  // namespace pelko
