// What the player sees of the table, held by the engine as data: the three action
// buttons, the seats' speech captions, the score plates and the deal panel. The
// window paints these when the engine asks it to (TableView).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelko {

struct ActionButton {
    std::string Caption;  // UTF-8, already looked up in the word tables
    bool Enabled = false;
    bool Visible = true;
    bool operator==(const ActionButton&) const = default;
};

// Speech caption colours.
inline constexpr char CaptionYellow = 'y';
inline constexpr char CaptionBlue = 'b';
inline constexpr char CaptionGreen = 'g';
inline constexpr char CaptionViolet = 'o';
inline constexpr char CaptionRed = 'r';

struct SpeechCaption {
    std::string Text;  // UTF-8; empty = no caption
    char Colour = CaptionYellow;
    bool operator==(const SpeechCaption&) const = default;
};

// Plate field sentinels: clear the field / leave what it shows.
inline constexpr std::int32_t PlateClear = -1000000;
inline constexpr std::int32_t PlateKeep = -2000000;

// What a seat's score plate shows. Each figure is a value or one of the
// sentinels above as the latest plate request gave it.
struct PlateFigures {
    std::int32_t Place = PlateClear;
    std::int32_t Bid = PlateClear;
    std::int32_t DealResult = PlateClear;
    std::int32_t Score = 0;
    bool TurnMark = false;     // the hand pointing at the seat that acts first
    std::int32_t Wins = 0;     // shown when "To encourage repeated prizes" is on and not 0
    bool ShowWins = false;
    bool SignedDisplay = false;  // the game is summed up: positive figures get a "+"
    bool operator==(const PlateFigures&) const = default;
};

// The deal panel: round number and game number, and its hint text.
struct DealPanel {
    std::int32_t RoundNo = 0;
    std::int32_t GameNo = 0;
    std::string Hint;  // "Game: 12 / 25"
    std::string Waiting;  // "Expectation of the server..." while a client waits for its first deal
    bool operator==(const DealPanel&) const = default;
};

struct TableScreen {
    ActionButton MainButton;    // Button7
    ActionButton SecondButton;  // Button8
    ActionButton ThirdButton;   // Button12
    std::array<SpeechCaption, 4> Captions{};  // seats 1..3
    std::array<PlateFigures, 4> Plates{};     // seats 1..3
    std::array<bool, 4> HandFaceUp{};         // seats 1..3 (seat 3 is always shown face up)
    DealPanel Panel;
    bool OpenCardsOption = false;  // show seats 1 and 2 face up (hidden display flag)
    bool TickRunning = false;      // the 200 ms computer tick
};

}  // namespace pelko
