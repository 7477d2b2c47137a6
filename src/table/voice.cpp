#include "voice.h"

#include "asset_package.h"
#include "cp1251.h"
#include "lang.h"
#include "picture_names.h"
#include "sound_player.h"

#include <array>

namespace pelko {
namespace {

// Rank characters 6 7 8 9 1 В Д К Т and suit characters ч б к п in Windows-1251.
constexpr std::array<unsigned char, 9> kRanks = {'6', '7', '8', '9', '1', 0xC2, 0xC4, 0xCA, 0xD2};
constexpr std::array<unsigned char, 4> kSuits = {0xF7, 0xE1, 0xEA, 0xEF};

}  // namespace

QString CardResourceCode(std::string_view cardCode) {
    std::string bytes(cardCode);
    if (bytes.size() != 2) bytes = Utf8ToCp1251(cardCode);
    if (bytes.size() != 2) return {};
    int rank = -1, suit = -1;
    for (size_t i = 0; i < kRanks.size(); ++i)
        if (static_cast<unsigned char>(bytes[0]) == kRanks[i]) rank = int(i);
    for (size_t i = 0; i < kSuits.size(); ++i)
        if (static_cast<unsigned char>(bytes[1]) == kSuits[i]) suit = int(i);
    if (rank < 0 || suit < 0) return {};
    return CardResourceCode(rank, suit);
}

QString VoiceResourceName(std::string_view cardCode, int language) {
    const QString code = CardResourceCode(cardCode);
    if (code.isEmpty()) return {};
    return VoiceName(code, language);
}

bool SpeakCard(std::string_view cardCode, bool wait, int language) {
    const QString name = VoiceResourceName(cardCode, language);
    if (name.isEmpty()) return false;
    // The package is opened for each spoken card and closed again at once.
    AssetPackage package;
    if (!package.Open(kVoicePackage)) return false;
    const auto wav = package.Read(ResourceType::RcData, name);
    package.Close();
    if (!wav) return false;
    return CurrentSoundOutput().Play(*wav, wait);
}

bool SpeakCard(std::string_view cardCode, bool wait) { return SpeakCard(cardCode, wait, Language()); }

}  // namespace pelko
