/*
 * Speaks a card by turning its code and a language into a voice resource name. It then opens the
 * voice package, reads the sound, closes the package and plays the bytes. A card code with no
 * resource, a package that cannot be opened or a missing resource each return false with no sound.
 * Success means the player returned a non-negative value.
 */
#include "voice.h"

#include "asset_package.h"
#include "lang.h"
#include "picture_names.h"
#include "sound_player.h"

namespace pelko {
QString VoiceResourceName(std::string_view cardCode, int language) {
    const QString code = CardResourceCode(cardCode);
    if (code.isEmpty()) return {};
    return VoiceName(code, language);
}

bool SpeakCard(std::string_view cardCode, int language) {
    const QString name = VoiceResourceName(cardCode, language);
    if (name.isEmpty()) return false;
    // The package is opened for each spoken card and closed again at once.
    AssetPackage package;
    if (!package.Open(kVoicePackage)) return false;
    const auto wav = package.Read(ResourceType::RcData, name);
    package.Close();
    if (!wav) return false;
    return CurrentSoundOutput().Play(*wav) >= 0;
}

bool SpeakCard(std::string_view cardCode) { return SpeakCard(cardCode, Language()); }

}  // namespace pelko
