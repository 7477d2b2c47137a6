#include "package_writer.h"
#include "program_folders.h"
#include "sound_player.h"
#include "voice.h"

#include <QDir>
#include <QTemporaryDir>

#include "qt_gtest_print.h"
#include <gtest/gtest.h>

namespace pelko {
namespace {

struct RecordingOutput : SoundOutput {
    std::vector<QByteArray> Played;
    int Play(const QByteArray& wav) override {
        Played.push_back(wav);
        return 400;
    }
    void Stop() override {}
};

TEST(Voice, ResourceNamesFollowCardAndLanguage) {
    struct Case { std::string Code; int Language; const char* Name; };
    const Case cases[] = {
        {"6\xF7", 0, "Ch06VoiceEng"},        // six of hearts, Windows-1251 bytes
        {"1\xE1", 1, "Bu10VoiceRus"},        // ten of diamonds
        {"\xC2\xEA", 2, "Kr2JVoiceDeu"},     // jack of clubs
        {"\xC4\xEF", 3, "Pi3QVoiceFra"},     // queen of spades
        {"\xCA\xF7", 4, "Ch4KVoiceSpa"},     // king of hearts
        {"\xD2\xE1", 5, "Bu5AVoiceChi"},     // ace of diamonds
        {"7к", 6, "Kr07VoiceIta"},           // UTF-8 text works as well
        {"Тп", 7, "Pi5AVoiceCze"},
        {"8ч", 8, "Ch08VoiceJap"},
        {"9б", 9, "Bu09VoiceKor"},
        {"6ч", 42, "Ch06VoiceEng"},          // an unknown language speaks English
        {"##", 0, ""}, {"No", 0, ""}, {"6", 0, ""}, {"Xч", 0, ""}, {"6x", 0, ""}, {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(VoiceResourceName(c.Code, c.Language), QString(c.Name)) << c.Code;
}

TEST(Voice, JapaneseAndKoreanNamesEndInTheirOwnCodes) {
    for (const char* code : {"6ч", "Тп", "1к"}) {
        EXPECT_TRUE(VoiceResourceName(code, 8).endsWith("VoiceJap"));
        EXPECT_TRUE(VoiceResourceName(code, 9).endsWith("VoiceKor"));
    }
}

TEST(Voice, SpeaksFromThePackageOrStaysSilent) {
    QTemporaryDir root;
    const QString program = root.path() + "/Pelko";
    QDir().mkpath(program);
    SetProgramFolder(program);
    RecordingOutput recorder;
    SetSoundOutput(&recorder);

    EXPECT_FALSE(SpeakCard("6ч", 0));  // no package anywhere
    QString error;
    ASSERT_TRUE(WritePackage(root.path() + "/KavCVoice3.dll",
                             {{"RCDATA", "Ch06VoiceKor", "six of hearts in Korean"}}, &error))
        << error.toStdString();
    EXPECT_TRUE(SpeakCard("6ч", 9));    // found in the family folder
    EXPECT_FALSE(SpeakCard("6ч", 0));    // the package lacks the English name
    EXPECT_FALSE(SpeakCard("##", 9));   // an empty slot
    SetSoundOutput(nullptr);
    ASSERT_EQ(recorder.Played.size(), 1u);
    EXPECT_EQ(recorder.Played[0], "six of hearts in Korean");
}

}  // namespace
}  // namespace pelko
