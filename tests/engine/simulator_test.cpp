// pelko-sim's driver: one player through many games, carried by the club line.
#include <sstream>

#include "engine_test_support.h"
#include "sim_driver.h"

namespace pelko {
namespace {

// The text of a number field `"name":value` of a JSON line.
std::string Text(const std::string& line, const std::string& name) {
    // The key carries both quotes and the colon, so a name that ends another field's name (say
    // "Before" inside "totalBefore") cannot match.
    const std::string key = "\"" + name + "\":";
    const std::size_t at = line.find(key);
    EXPECT_NE(at, std::string::npos) << name << " in " << line;
    // The EXPECT above has already failed the test; returning empty lets Field give 0 instead of
    // std::stoll throwing.
    if (at == std::string::npos) return "";
    const std::size_t begin = at + key.size();
    // The value runs to the next comma or closing brace. If neither is found, end is npos and
    // substr takes the rest of the line. For example, `"gameNo":3,` gives "3".
    const std::size_t end = line.find_first_of(",}", begin);
    return line.substr(begin, end - begin);
}

long long Field(const std::string& line, const std::string& name) {
    const std::string text = Text(line, name);
    return text.empty() ? 0 : std::stoll(text);
}

TEST(Simulator, CarriesThePlayerThroughACycle) {
    for (auto mode : {sim::Seat3Mode::Computer, sim::Seat3Mode::Random}) {
        std::ostringstream trace;
        sim::SimOptions options;
        options.Seed = 17;
        options.Rules.ShortGame = true;
        options.Mode = mode;
        options.Trace = &trace;
        sim::SimDriver driver(options);
        // With ShortGame each game returns 9 rounds. Twenty-six games cross the 25-game cycle
        // once.
        for (int g = 0; g < 26; ++g) EXPECT_EQ(driver.PlayGame(), 9);
        EXPECT_EQ(driver.Rounds(), 26 * 9);

        std::istringstream lines(trace.str());
        std::string line;
        std::vector<std::string> games;
        int rounds = 0;
        while (std::getline(lines, line)) {
            // Every trace line that is not a round record is taken as one game record.
            if (line.find("\"type\":\"round\"") != std::string::npos) {
                ++rounds;
                EXPECT_NE(line.find("\"deck\":[\""), std::string::npos);
            } else {
                games.push_back(line);
            }
        }
        EXPECT_EQ(rounds, 26 * 9);
        ASSERT_EQ(games.size(), 26u);
        for (std::size_t g = 0; g < games.size(); ++g) {
            EXPECT_EQ(Field(games[g], "gameNo"), static_cast<long long>(g + 1));
            EXPECT_EQ(Field(games[g], "totalAfter"), Field(games[g], "totalBefore") + Field(games[g], "result"));
            if (g == 0) continue;
            // The total restarts after the 25th game; the rating goes on.
            EXPECT_EQ(Field(games[g], "totalBefore"), g == 25 ? 0 : Field(games[g - 1], "totalAfter")) << "game " << g + 1;
            // Ratings are compared as raw text and are never parsed.
            EXPECT_EQ(Text(games[g], "ratingBefore"), Text(games[g - 1], "ratingAfter")) << "game " << g + 1;
        }
        // Exactly one cycle finishes within 26 games, so exactly one award.
        EXPECT_EQ(driver.Club().CycleAwards, 1);
    }
}

TEST(Simulator, TheSameSeedPlaysTheSameGames) {
    std::ostringstream a, b;
    // Two drivers built from identical options must write byte-identical traces.
    for (std::ostringstream* out : {&a, &b}) {
        sim::SimOptions options;
        options.Seed = 99;
        options.Mode = sim::Seat3Mode::Random;
        options.Trace = out;
        sim::SimDriver driver(options);
        driver.PlayGame();
    }
    EXPECT_EQ(a.str(), b.str());
    EXPECT_NE(a.str().find("\"seat3\":\"random\""), std::string::npos);
}

}  // namespace
}  // namespace pelko
