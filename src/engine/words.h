// How the engine gets the texts a player reads. Captions are looked up at the
// moment of use by their English text, so a change of language shows at once.
#pragma once

#include <string>
#include <string_view>

namespace pelko {

class Words {
public:
    virtual ~Words() = default;
    // The text in the current language for the English text `english` (UTF-8).
    virtual std::string Word(std::string_view english) const = 0;
};

// English only: the text is its own key.
class EnglishWords final : public Words {
public:
    std::string Word(std::string_view english) const override { return std::string(english); }
};

}  // namespace pelko
