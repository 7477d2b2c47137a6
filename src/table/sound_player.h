// Event sounds: the built-in WAVs played from memory, waiting for their end or not.
//
// One sound plays at a time: a new sound replaces one still playing. Without an audio
// device (a headless box, CI) every call stays silent, never fails, and a waiting call
// returns at once.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelko {

// Where the sounds go. The program uses the Qt Multimedia output; tests may put a
// recording output in its place.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a WAV held in memory, replacing the sound that is playing. With `wait` the
    // call returns when the sound has finished. False when nothing was played (no device,
    // unreadable data).
    virtual bool Play(const QByteArray& wav, bool wait) = 0;
    // Silences the current sound.
    virtual void Stop() = 0;
};

// The Qt Multimedia output (created on first use).
SoundOutput& DefaultSoundOutput();
// The output used by PlayResourceSound and SpeakCard; nullptr restores the default.
void SetSoundOutput(SoundOutput* output);
SoundOutput& CurrentSoundOutput();

// Plays the built-in sound `name` (for example "WDiPlay"). Does nothing at all when
// `soundOption` is off. True when the sound was played.
bool PlayResourceSound(const QString& name, bool wait, bool soundOption);

}  // namespace pelko
