// The program-wide option values and their file, Pelko.ini in the program folder:
// 35 fixed lines in Windows-1251 with CR LF ends, values found by line number
// and, in the two flag lines, by column.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace pelko {

struct TSettings {
    uint8_t Language = 0;  // 0..9, English first
    bool SoundOn = true;
    bool MusicOn = true;
    bool GifAnimation = true;
    bool FlyCards = true;
    uint8_t ClubListMode = 1;  // 1 score, 2 rating
    bool NetGame = false;
    bool OwnCursor = true;
    uint8_t FlightSpeed = 4;  // 1..6
    uint8_t WindowSize = 1;   // 1..5
    bool StartCounted = true;
    bool Liked = true;
    bool RadioListServerFirst = true;
    uint8_t CaptionColour = 1;  // 1..7
    bool NewButtons = false;
    bool DecoratedWindows = false;
    uint8_t HeaderStyle = 2;  // 1..3
    uint8_t MenuDesign = 0;   // 0..1
    uint8_t TableDesign = 0;  // 0..1
    bool SaluteButtons = true;
    bool SaluteCards = true;
    uint8_t CardDeck = 0;   // 0..47
    uint8_t BackStyle = 0;  // 0..12
    bool BackAlwaysOne = false;
    bool FineBurned = false;
    bool RepeatedPrizes = false;
    bool ShortGame = false;
    // Large, small, special 1, special 2: the font roles decor, serif, fixed, conew.
    std::array<QString, 4> FontNames{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Sans MS"),
                                     QStringLiteral("FixedSys"), QStringLiteral("Courier New")};
    std::array<int, 4> FontScales{100, 100, 100, 100};  // percent, 50..150
    QString ServerIP = QStringLiteral("127.0.0.1");
    QString ServerPort = QStringLiteral("25666");
    int BackgroundPicture = 2;  // 0..10
    int BackgroundColour = 0;   // 0..6
    QString PlayerName = QStringLiteral("Mr.X");
    // The world-top-ten group is empty until the reading reaches line 26.
    QString TopTenAddress;  // enciphered, as held in the file
    QString Nick;           // up to 12 characters
    QString CountryCode;    // "1-001": continent digit, "-", country number
    QString City;           // up to 15 characters
    QString Sex;            // "M" or "W"
    QString StatsAddress;   // enciphered, as held in the file
    bool SaveGif = false;
    uint8_t GifSource = 1;  // 1 main window, 2 whole screen
    int GifDelay = 1000;    // 10..5000 ms

    bool operator==(const TSettings&) const = default;
};

// The defaults of the world-top-ten group (built-in enciphered addresses,
// "Incognito", "1-001", "Moscow", "M").
void SetWorldTopTenDefaults(TSettings& settings);

struct SettingsReadResult {
    TSettings Values;
    // True when the reading got to its end (the whole world-top-ten group was
    // read): the point where the start-up fetches the service's bootstrap page.
    bool ReadComplete = false;
};

// Decodes the bytes of a settings file. `mrX` is the "Mr.X" word of the current
// language, the default player name.
SettingsReadResult DecodeSettings(const QByteArray& bytes, const QString& mrX = QStringLiteral("Mr.X"));

// Reads a settings file (two tries to open it). A missing, unreadable or short
// file gives all defaults.
SettingsReadResult ReadSettingsFile(const QString& path, const QString& mrX = QStringLiteral("Mr.X"));

// The 35 lines of the file, exactly as written.
QByteArray EncodeSettings(const TSettings& settings);

enum class SettingsWriteResult {
    Written,
    SkippedClubInvalid,  // a club file failed its start-up check: the file stays untouched
    Failed,              // could not be written twice in a row: "Can`t save options!"
};

// Writes the settings file at exit and the two other save moments. The file is
// replaced whole through a temporary file, so a failure keeps the old one.
// The temporary music file is not touched here: the music player keeps it for
// later runs and may have it open.
SettingsWriteResult WriteSettingsFile(const QString& path, const TSettings& settings, bool clubFilesInvalid);

// The message text key of a failed save.
inline constexpr const char* kCantSaveOptions = "Can`t save options!";

}  // namespace pelko
