// The menu tune: the built-in MIDI file written to the temporary folder and played in a
// loop through FluidSynth with the General MIDI soundfont. Without a soundfont or an
// audio device the music is simply silent.
#pragma once

#include <QString>

#include <memory>
#include <string>

namespace pelko {

// The temporary MIDI file: <folder>/temp2_25.mid ("temp" + game number 2 + "_25").
QString MusicFilePath(const QString& tempFolder);

// The music device of the main window (MediaPlayer1): one MIDI file, looped.
class MusicPlayer {
public:
    MusicPlayer();
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Takes the file to play; an error when it is missing or is no MIDI file.
    bool Open(const QString& midiPath);
    bool HasError() const { return error_; }
    const QString& FileName() const { return fileName_; }

    // Starts the loop (no-op while playing). False when it stays silent: no file, no
    // soundfont, no audio device.
    bool Play();
    void Stop();
    bool IsPlaying() const;

    // The General MIDI soundfont in use (the first one found on the system).
    static QString SoundFontPath();

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
    QString fileName_;
    bool error_ = true;
    bool deviceFailed_ = false;  // tried once and found no device: stay silent
};

// Writes the built-in tune `MidiSong` to the temporary folder unless the file is there
// already (it stays for later runs), then opens the player on it. Returns the word to
// show in a message box on failure ("Can`t create music file!"), empty on success.
std::string PrepareMusic(MusicPlayer& player, const QString& tempFolder);
// The same in the user's temporary folder.
std::string PrepareMusic(MusicPlayer& player);

// Plays (on) or stops (off) the music when the file exists and the player has no error;
// otherwise does nothing.
void SetMusic(bool on, MusicPlayer& player);

}  // namespace pelko
