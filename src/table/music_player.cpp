/*
 * Plays the looping menu tune. PrepareMusic writes the built-in MIDI resource to a temporary file
 * once and opens the player on it, and SetMusic then starts or stops it. Play builds a FluidSynth
 * chain of settings, synth, player and audio driver inside a Synth held by unique_ptr. Whether
 * that Synth exists is the playing state, and Stop destroys it. A failure at any step leaves
 * silence, and a missing audio device latches deviceFailed_, so later Play calls give false
 * without trying again.
 */
#include "music_player.h"

#include "asset_package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fluidsynth.h>

namespace pelko {
namespace {

// FluidSynth reports a missing device on stderr; the program treats that as silence.
void QuietLog(int, const char*, void*) {}

// The static initialiser runs once per process and installs the empty handler for all five log
// levels.
void SilenceFluidLog() {
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, &QuietLog, nullptr);
        return true;
    }();
    (void)done;
}

}  // namespace

struct MusicPlayer::Synth {
    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Engine = nullptr;
    fluid_player_t* Player = nullptr;
    fluid_audio_driver_t* Driver = nullptr;

    // The audio driver is deleted first, before the synth it renders from, and the player is
    // stopped before it is deleted.
    ~Synth() {
        if (Driver) delete_fluid_audio_driver(Driver);
        if (Player) {
            fluid_player_stop(Player);
            delete_fluid_player(Player);
        }
        if (Engine) delete_fluid_synth(Engine);
        if (Settings) delete_fluid_settings(Settings);
    }
};

QString MusicFilePath(const QString& tempFolder) {
    return QDir(tempFolder).filePath(QStringLiteral("temp2_25.mid"));
}

MusicPlayer::MusicPlayer() = default;
MusicPlayer::~MusicPlayer() { Stop(); }

// Stop comes first, so a chain playing the old file is dropped. fileName_ is stored even when
// error_ is set, that is when the path is not a regular file or fluid_is_midifile rejects it.
bool MusicPlayer::Open(const QString& midiPath) {
    Stop();
    fileName_ = midiPath;
    const QByteArray local = QFile::encodeName(midiPath);
    error_ = !QFileInfo(midiPath).isFile() || !fluid_is_midifile(local.constData());
    return !error_;
}

// Returns the first file in the fixed list that exists, or an empty string, which makes Play give
// false.
QString MusicPlayer::SoundFontPath() {
    static const char* const candidates[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    };
    for (const char* path : candidates)
        if (QFileInfo(QString::fromLatin1(path)).isFile()) return QString::fromLatin1(path);
    return {};
}

// The early returns after make_unique destroy the half-built Synth, and its destructor frees
// whichever parts already exist.
bool MusicPlayer::Play() {
    if (synth_) return true;
    if (error_ || deviceFailed_) return false;
    const QString font = SoundFontPath();
    if (font.isEmpty()) return false;
    SilenceFluidLog();
    auto s = std::make_unique<Synth>();
    s->Settings = new_fluid_settings();
    fluid_settings_setnum(s->Settings, "synth.gain", 0.6);
    fluid_settings_setint(s->Settings, "synth.lock-memory", 0);
    s->Engine = new_fluid_synth(s->Settings);
    // The final 1 asks FluidSynth to reset the presets to the loaded font.
    if (!s->Engine || fluid_synth_sfload(s->Engine, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return false;
    s->Player = new_fluid_player(s->Engine);
    if (!s->Player || fluid_player_add(s->Player, QFile::encodeName(fileName_).constData()) != FLUID_OK)
        return false;
    // -1 loops the file forever.
    fluid_player_set_loop(s->Player, -1);
    // The sound server first (desktops run one), then the sound card directly.
    for (const char* driver : {"pulseaudio", "alsa"}) {
        fluid_settings_setstr(s->Settings, "audio.driver", driver);
        s->Driver = new_fluid_audio_driver(s->Settings, s->Engine);
        if (s->Driver) break;
    }
    if (!s->Driver) {
        // Latched, so no later Play call tries the drivers again.
        deviceFailed_ = true;
        return false;
    }
    fluid_player_play(s->Player);
    // synth_ is set only once playback has started, so IsPlaying never reports a half-built chain.
    synth_ = std::move(s);
    return true;
}

void MusicPlayer::Stop() { synth_.reset(); }

bool MusicPlayer::IsPlaying() const { return synth_ != nullptr; }

std::string PrepareMusic(MusicPlayer& player, const QString& tempFolder) {
    const QString path = MusicFilePath(tempFolder);
    std::string failure;
    // An existing file is reused without checking its contents. QSaveFile writes to a temporary
    // file and renames it only on commit, so a failed write leaves nothing at `path`.
    if (!QFileInfo::exists(path)) {
        const auto song = BuiltinResource(ResourceType::RcData, QStringLiteral("MidiSong"));
        QSaveFile file(path);
        if (!song || !file.open(QIODevice::WriteOnly) || file.write(*song) != song->size() || !file.commit())
            failure = "Can`t create music file!";
    }
    // The player is opened even on failure; with the file missing, HasError() is then true and
    // SetMusic does nothing.
    player.Open(path);
    return failure;
}

std::string PrepareMusic(MusicPlayer& player) { return PrepareMusic(player, QDir::tempPath()); }

void SetMusic(bool on, MusicPlayer& player) {
    // The file's existence is checked again at every call, so a file removed after Open keeps the
    // music off.
    if (!QFileInfo::exists(player.FileName()) || player.HasError()) return;
    if (on)
        player.Play();
    else
        player.Stop();
}

}  // namespace pelko
