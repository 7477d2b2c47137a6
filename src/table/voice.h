// Spoken card names from the voice package KavCVoice3.dll.
#pragma once

#include <QString>

#include <string_view>

namespace pelko {

// The voice resource of a card: resource code + "Voice" + the voice-language code
// ("Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor" for languages 0..9,
// English for anything else), for example "Bu06VoiceKor"; empty when the code is no card.
QString VoiceResourceName(std::string_view cardCode, int language);

// Speaks the card's name in `language` from the voice package KavCVoice3.dll, opened by the search
// order for each call. Missing package or resource: silent, false. Independent of the
// sound option.
bool SpeakCard(std::string_view cardCode, int language);
// The same in the current language of the word tables.
bool SpeakCard(std::string_view cardCode);

}  // namespace pelko
