// The current language, its codes and the relabel operation.
#include "lang.h"
#include "lang_relabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pelko {
namespace {

// Saves the language when built and restores it when destroyed, so a test that switches language
// does not affect later tests.
struct LanguageGuard {
    int Saved = Language();
    ~LanguageGuard() { SetLanguage(Saved); }
};

TEST(Language, CodesSuffixesAndFlags) {
    struct Case {
        int Language;
        const char* Code;
        const char* Voice;
        const char* Flag;
        const char* Combo;
        FlagList List;
        int FlagIndex;
    };
    // Each row gives, for one language index, its code, voice suffix, large flag name, combo box
    // text, and the small flag's list and index.
    const Case cases[] = {
        {0, "Eng", "Eng", "FlagOEng", "English", FlagList::Euro, 48},
        {1, "Rus", "Rus", "FlagORus", "Русский", FlagList::Euro, 1},
        {2, "Deu", "Deu", "FlagODeu", "Deutsche", FlagList::Euro, 16},
        {3, "Fra", "Fra", "FlagOFra", "Français", FlagList::Euro, 15},
        {4, "Spa", "Spa", "FlagOSpa", "Español", FlagList::Euro, 43},
        {5, "Chi", "Chi", "FlagOChi", "中文", FlagList::Asia, 10},
        {6, "Ita", "Ita", "FlagOIta", "Italiano", FlagList::Euro, 24},
        {7, "Cze", "Cze", "FlagOCze", "Čeština", FlagList::Euro, 10},
        // Japanese and Korean show the English pictures but have their own flag and voice.
        {8, "Eng", "Jap", "FlagOJap", "日本", FlagList::Asia, 20},
        {9, "Eng", "Kor", "FlagOKor", "한국인", FlagList::Asia, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LangCodes(c.Language), c.Code) << c.Language;
        EXPECT_EQ(VoiceSuffix(c.Language), c.Voice) << c.Language;
        EXPECT_EQ(LargeFlagName(c.Language), c.Flag) << c.Language;
        EXPECT_EQ(LanguageComboItem(c.Language), c.Combo) << c.Language;
        EXPECT_EQ(LanguageSmallFlag(c.Language).List, c.List) << c.Language;
        EXPECT_EQ(LanguageSmallFlag(c.Language).Index, c.FlagIndex) << c.Language;
    }
}

TEST(Language, StartsEnglish) {
    // A fresh process, so that no other test has set the language yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT runs the check in a child process with fresh state; the child exits with 0 only
    // if the language is English and Tr leaves Pass unchanged.
    EXPECT_EXIT(std::exit(Language() == kEnglish && Tr("Pass") == "Pass" ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Language, RejectsIndexesOutOfRange) {
    LanguageGuard guard;
    // Each bad index is set while German is current, yet English must follow, so a bad index
    // resets the language rather than being ignored.
    for (int bad : {-1, 10, 255}) {
        SetLanguage(kGerman);
        SetLanguage(bad);
        EXPECT_EQ(Language(), kEnglish) << bad;
    }
    SetLanguage(kKorean);
    EXPECT_EQ(Language(), kKorean);
}

TEST(Language, GameNameWord) {
    // Only Russian has its own spelling of the game name; every other index gives the Latin one.
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(GameName(l), l == kRussian ? "Пелко" : "Pelko") << l;
        EXPECT_EQ(GameNameUpper(l), l == kRussian ? "ПЕЛКО" : "PELKO") << l;
    }
    LanguageGuard guard;
    SetLanguage(kRussian);
    EXPECT_EQ(GameName(), "Пелко");
}

// Logs its name with the Options text current when Relabel calls it, so the log records both the
// call order and the language in force.
struct Recorder final : Relabeler {
    Recorder(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void Relabel() override { Log.push_back(Name + ":" + Tr("Options")); }
    std::vector<std::string>& Log;
    std::string Name;
};

TEST(Relabel, OptionsFirstOnlyWhenAskedThenMainThenOthers) {
    LanguageGuard guard;
    std::vector<std::string> log;
    Recorder other(log, "other"), main(log, "main"), options(log, "options");
    RelabelRegistration r1(&other, RelabelRole::Other), r2(&main, RelabelRole::Main),
        r3(&options, RelabelRole::Options);

    // Without the options flag the options relabeler is skipped, and main is relabelled before
    // other whatever the registration order.
    Relabel(false);
    EXPECT_EQ(log, (std::vector<std::string>{"main:Options", "other:Options"}));

    log.clear();
    SetLanguage(kRussian);
    // With the flag, options comes first, and all three see the Russian text because the language
    // changed before the call.
    Relabel(true);
    const std::string opt = Tr("Options", kRussian);
    EXPECT_EQ(log, (std::vector<std::string>{"options:" + opt, "main:" + opt, "other:" + opt}));
}

TEST(Relabel, AWindowClosedDuringRelabelIsSkipped) {
    std::vector<std::string> log;
    auto* late = new Recorder(log, "late");
    // Deletes the other relabeler from inside its own relabel; since main runs before other, the
    // deleted one must be skipped, not called.
    struct Closer final : Relabeler {
        Relabeler** Victim;
        explicit Closer(Relabeler** v) : Victim(v) {}
        void Relabel() override {
            delete *Victim;  // closing a window unregisters it
            *Victim = nullptr;
        }
    };
    Relabeler* victim = late;
    Closer closer(&victim);
    RegisterRelabeler(&closer, RelabelRole::Main);
    RegisterRelabeler(late, RelabelRole::Other);
    Relabel(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(victim, nullptr);
    // The stack-held closer was registered by hand, so it is unregistered before it goes out of
    // scope.
    UnregisterRelabeler(&closer);
}

}  // namespace
}  // namespace pelko
