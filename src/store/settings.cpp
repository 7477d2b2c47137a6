#include "settings.h"

#include "file_write.h"
#include "service_addresses.h"

#include <optional>

namespace pelko {

namespace {

// EncodeSettings writes exactly this many lines. A file with fewer makes DecodeSettings keep every
// default.
constexpr int kLineCount = 35;
constexpr char kGifOn = '\xE8';
constexpr char kGifOff = '\xEB';

// A decimal number: an optional minus and digits, nothing else. The file's
// numbers are read without trusting them; a field that is not a number keeps
// its default and the reading goes on.
std::optional<int> Decimal(const QByteArray& text) {
    // Up to 9 characters keeps the value inside an int: at most 999999999, or 8 digits after a
    // minus. A plus sign or a space makes the text no number.
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    qsizetype i = 0;
    const bool negative = text.at(0) == '-';
    if (negative) ++i;
    // A lone minus is not a number.
    if (i == text.size()) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Example: "-42" gives 42 in the loop and is returned as -42.
    return negative ? -value : value;
}

template <typename T>
void TakeInRange(const QByteArray& text, int low, int high, T& target) {
    const auto value = Decimal(text);
    // Non-numeric or out-of-range text leaves target as it was: a deck line of "48" lies outside
    // 0..47, so CardDeck keeps its value.
    if (value && *value >= low && *value <= high) target = static_cast<T>(*value);
}

char Column(const QByteArray& line, int column) {
    return line.size() >= column ? line.at(column - 1) : '\0';
}

void DecodeGeneralFlags(const QByteArray& line, TSettings& s) {
    if (line.size() >= 1) {
        const char c = Column(line, 1);
        // '0' is not taken, which leaves the default 0 (English) in place.
        if (c >= '1' && c <= '9') s.Language = static_cast<uint8_t>(c - '0');
    }
    if (line.size() >= 2) {
        // One character carries both sound and music, in the same code GeneralFlags writes.
        switch (Column(line, 2)) {
        case '0': s.SoundOn = false; s.MusicOn = false; break;
        case '1': s.SoundOn = true; s.MusicOn = true; break;
        case '2': s.SoundOn = true; s.MusicOn = false; break;
        case '3': s.SoundOn = false; s.MusicOn = true; break;
        default: break;
        }
    }
    if (line.size() >= 3 && Column(line, 3) == '0') s.GifAnimation = false;
    if (line.size() >= 4 && Column(line, 4) == '0') s.FlyCards = false;
    // Any character other than '2' gives mode 1.
    if (line.size() >= 5) s.ClubListMode = Column(line, 5) == '2' ? 2 : 1;
    if (line.size() >= 6 && Column(line, 6) == '1') s.NetGame = true;
    if (line.size() >= 7 && Column(line, 7) == '0') s.OwnCursor = false;
    if (line.size() >= 8) {
        const char c = Column(line, 8);
        if (c >= '1' && c <= '6') s.FlightSpeed = static_cast<uint8_t>(c - '0');
    }
    if (line.size() >= 9) {
        const char c = Column(line, 9);
        if (c >= '1' && c <= '5') s.WindowSize = static_cast<uint8_t>(c - '0');
    }
    // Unlike the 0/1 columns, these three turn false on any other character, including the '#'
    // that GeneralFlags writes.
    if (line.size() >= 10) s.StartCounted = Column(line, 10) == 'R';
    if (line.size() >= 11) s.Liked = Column(line, 11) == 'L';
    // The meaning is inverted: '0' means server first, matching the writer.
    if (line.size() >= 12) s.RadioListServerFirst = Column(line, 12) == '0';
    if (line.size() >= 13) {
        const char c = Column(line, 13);
        if (c >= '1' && c <= '7') s.CaptionColour = static_cast<uint8_t>(c - '0');
    }
    if (line.size() >= 14) s.NewButtons = Column(line, 14) == '1';
    if (line.size() >= 15) s.DecoratedWindows = Column(line, 15) == '1';
    if (line.size() >= 16) {
        const char c = Column(line, 16);
        if (c >= '1' && c <= '3') s.HeaderStyle = static_cast<uint8_t>(c - '0');
    }
    // Only '0' or '1' changes the target. Any other character, such as a '#' placeholder, keeps
    // the current value.
    auto zeroOne = [&line](int column, auto& target) {
        if (line.size() < column) return;
        const char c = Column(line, column);
        if (c == '0' || c == '1') target = c == '1';
    };
    auto zeroOneSmall = [&line](int column, uint8_t& target) {
        if (line.size() < column) return;
        const char c = Column(line, column);
        if (c == '0' || c == '1') target = static_cast<uint8_t>(c - '0');
    };
    zeroOneSmall(17, s.MenuDesign);
    zeroOneSmall(18, s.TableDesign);
    zeroOne(19, s.SaluteButtons);
    zeroOne(20, s.SaluteCards);
}

// Lines 4 to 24, stopping at the first failed check. True when all passed.
bool DecodeMainGroup(const QList<QByteArray>& l, TSettings& s) {
    // n is the 1-based line number. DecodeSettings has already checked for at least 35 lines, so
    // at() stays in range.
    auto line = [&l](int n) -> const QByteArray& { return l.at(n - 1); };
    TakeInRange(line(4), 0, 47, s.CardDeck);
    if (line(6).size() < 3) return false;
    TakeInRange(line(6).left(2), 0, 12, s.BackStyle);
    s.BackAlwaysOne = line(6).at(2) == '1';
    s.FineBurned = Column(line(8), 1) == '1';
    s.RepeatedPrizes = Column(line(8), 2) == '1';
    s.ShortGame = Column(line(8), 3) == '1';
    // Every font name line must have at least 2 characters before any name is taken, so one bad
    // line keeps all four defaults.
    for (int n = 10; n <= 13; ++n)
        if (line(n).size() < 2) return false;
    for (int i = 0; i < 4; ++i) s.FontNames[i] = AnsiText(line(10 + i));
    for (int n = 14; n <= 17; ++n)
        if (line(n).isEmpty()) return false;
    // Each scale outside 50..150 percent keeps its default of 100.
    for (int i = 0; i < 4; ++i) TakeInRange(line(14 + i), 50, 150, s.FontScales[i]);
    if (line(18).isEmpty()) return false;
    s.ServerIP = AnsiText(line(19));
    if (line(20).isEmpty()) return false;
    s.ServerPort = AnsiText(line(20));
    // Line 22 needs its third character; a shorter line fails like an empty one.
    if (line(21).isEmpty() || line(22).size() < 3) return false;
    // Example: "025" gives picture 2 and colour 5.
    TakeInRange(line(22).left(2), 0, 10, s.BackgroundPicture);
    TakeInRange(line(22).mid(2, 1), 0, 6, s.BackgroundColour);
    if (line(23).isEmpty() || line(24).isEmpty()) return false;
    s.PlayerName = AnsiText(line(24));
    return true;
}

bool CountryCodeAllowed(const QByteArray& code) {
    // The highest country number allowed for each continent digit 1..6: "3-035" passes against 35,
    // but "3-036" is refused.
    static constexpr int kLimits[6] = {48, 51, 35, 14, 23, 54};
    if (code.size() != 5 || code.at(1) != '-') return false;
    const char continent = code.at(0);
    if (continent < '1' || continent > '6') return false;
    for (int i = 2; i < 5; ++i)
        if (code.at(i) < '0' || code.at(i) > '9') return false;
    const int number = Decimal(code.mid(2)).value_or(999);
    return number <= kLimits[continent - '1'];
}

// Lines 26 to 35. True when the reading got to the end.
bool DecodeWorldGroup(const QList<QByteArray>& l, TSettings& s) {
    auto line = [&l](int n) -> const QByteArray& { return l.at(n - 1); };
    // Each empty required line ends the group with false. The fields not reached keep the values
    // SetWorldTopTenDefaults gave them.
    if (line(26).isEmpty()) return false;
    s.TopTenAddress = AnsiText(line(26));
    if (line(27).isEmpty()) return false;
    // The nick is cut to 12 bytes before conversion.
    s.Nick = AnsiText(line(27).left(12));
    // A wrong length fails the group. A 5-character code that fails CountryCodeAllowed only keeps
    // "1-001", and reading goes on.
    if (line(28).size() != 5) return false;
    if (CountryCodeAllowed(line(28))) s.CountryCode = AnsiText(line(28));
    if (line(29).isEmpty()) return false;
    s.City = AnsiText(line(29).left(15));
    if (line(30).isEmpty()) return false;
    const char sex = line(30).at(0);
    // Anything other than a leading 'W' reads as "M".
    s.Sex = sex == 'W' ? QStringLiteral("W") : QStringLiteral("M");
    s.StatsAddress = AnsiText(line(31));
    s.SaveGif = line(33).size() == 1 && line(33).at(0) == kGifOn;
    TakeInRange(line(34), 1, 2, s.GifSource);
    TakeInRange(line(35), 10, 5000, s.GifDelay);
    return true;
}

// A text value on one line: line ends inside it would shift every later line.
QByteArray OneLine(const QString& text) {
    QByteArray bytes = AnsiBytes(text);
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

char Digit(int value) { return static_cast<char>('0' + value); }

QByteArray GeneralFlags(const TSettings& s) {
    // '#' fills any column whose value is out of range, and the reader skips '#' and keeps its
    // default.
    QByteArray line(20, '#');
    if (s.Language <= 9) line[0] = Digit(s.Language);
    line[1] = s.SoundOn ? (s.MusicOn ? '1' : '2') : (s.MusicOn ? '3' : '0');
    line[2] = s.GifAnimation ? '1' : '0';
    line[3] = s.FlyCards ? '1' : '0';
    line[4] = s.ClubListMode == 2 ? '2' : '1';
    line[5] = s.NetGame ? '1' : '0';
    line[6] = s.OwnCursor ? '1' : '0';
    // An out-of-range speed is written as the default '4'. An out-of-range window size leaves '#'.
    line[7] = s.FlightSpeed >= 1 && s.FlightSpeed <= 6 ? Digit(s.FlightSpeed) : '4';
    if (s.WindowSize >= 1 && s.WindowSize <= 5) line[8] = Digit(s.WindowSize);
    line[9] = s.StartCounted ? 'R' : '#';
    line[10] = s.Liked ? 'L' : '#';
    line[11] = s.RadioListServerFirst ? '0' : '1';
    // 0, 8 and 9 are written as digits, but the reader takes only 1..7 and keeps its current
    // colour for them.
    if (s.CaptionColour <= 9) line[12] = Digit(s.CaptionColour);
    line[13] = s.NewButtons ? '1' : '0';
    line[14] = s.DecoratedWindows ? '1' : '0';
    if (s.HeaderStyle >= 1 && s.HeaderStyle <= 3) line[15] = Digit(s.HeaderStyle);
    // Any value other than 1 is written as '0'.
    line[16] = s.MenuDesign == 1 ? '1' : '0';
    line[17] = s.TableDesign == 1 ? '1' : '0';
    line[18] = s.SaluteButtons ? '1' : '0';
    line[19] = s.SaluteCards ? '1' : '0';
    return line;
}

}  // namespace

// The addresses stay enciphered, the form the file holds, so they are written back without
// conversion.
void SetWorldTopTenDefaults(TSettings& s) {
    s.TopTenAddress = QString::fromStdString(BuiltInEnciphered(ServiceEndpoint::TopTen));
    s.StatsAddress = QString::fromStdString(BuiltInEnciphered(ServiceEndpoint::Stats));
    s.Nick = QStringLiteral("Incognito");
    s.CountryCode = QStringLiteral("1-001");
    s.City = QStringLiteral("Moscow");
    s.Sex = QStringLiteral("M");
}

SettingsReadResult DecodeSettings(const QByteArray& bytes, const QString& mrX) {
    SettingsReadResult result;
    // Set first so that every early return carries the language's default name.
    result.Values.PlayerName = mrX;
    const QList<QByteArray> lines = TextFileLines(bytes);
    // A short file is not trusted at all: every value keeps its default.
    if (lines.size() < kLineCount) return result;
    TSettings& s = result.Values;
    DecodeGeneralFlags(lines.at(1), s);
    if (!DecodeMainGroup(lines, s)) return result;
    SetWorldTopTenDefaults(s);
    result.ReadComplete = DecodeWorldGroup(lines, s);
    return result;
}

SettingsReadResult ReadSettingsFile(const QString& path, const QString& mrX) {
    QByteArray bytes;
    // A file that cannot be read gives the same result as a short one: defaults, the given player
    // name and ReadComplete false.
    if (!ReadWholeFile(path, bytes, 2)) {
        SettingsReadResult result;
        result.Values.PlayerName = mrX;
        return result;
    }
    return DecodeSettings(bytes, mrX);
}

QByteArray EncodeSettings(const TSettings& s) {
    QList<QByteArray> lines;
    lines.reserve(kLineCount);
    // Section labels take up the lines the decoder never reads for values, so each value lands on
    // the line number it is read from.
    lines << "<# General>" << GeneralFlags(s);
    lines << "<# Cards>" << QByteArray::number(s.CardDeck);
    lines << "<# Decks>"
          << QByteArray::number(s.BackStyle).rightJustified(2, '0') + (s.BackAlwaysOne ? "1" : "0");
    lines << "<# Individual>"
          << QByteArray(s.FineBurned ? "1" : "0") + (s.RepeatedPrizes ? "1" : "0") + (s.ShortGame ? "1" : "0") +
                 "###";
    lines << "<# Fonts>";
    for (const QString& name : s.FontNames) lines << OneLine(name);
    for (int scale : s.FontScales) lines << QByteArray::number(scale);
    lines << "<# IP & Port>" << OneLine(s.ServerIP) << OneLine(s.ServerPort);
    // Picture 2 and colour 5 give "25", and the '0' added makes "025". Picture 10 and colour 3
    // give "103" as they are.
    QByteArray background = QByteArray::number(s.BackgroundPicture) + QByteArray::number(s.BackgroundColour);
    if (background.size() == 2) background.prepend('0');
    lines << "<# Background>" << background;
    lines << "<# Name Of Player>" << OneLine(s.PlayerName);
    lines << "<# World Top Ten>" << OneLine(s.TopTenAddress) << OneLine(s.Nick) << OneLine(s.CountryCode)
          << OneLine(s.City) << OneLine(s.Sex) << OneLine(s.StatsAddress);
    // GifSource and GifDelay are written without a range check, and the reader drops values
    // outside 1..2 and 10..5000.
    lines << "<# Save Games as GIF>" << QByteArray(1, s.SaveGif ? kGifOn : kGifOff)
          << QByteArray::number(s.GifSource) << QByteArray::number(s.GifDelay);
    QByteArray bytes;
    // CR LF follows every line, including the last.
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

SettingsWriteResult WriteSettingsFile(const QString& path, const TSettings& settings, bool clubFilesInvalid) {
    // Nothing is written, so the file on disk stays as it was.
    if (clubFilesInvalid) return SettingsWriteResult::SkippedClubInvalid;
    return WriteFileReplacing(path, EncodeSettings(settings), 2) ? SettingsWriteResult::Written
                                                                 : SettingsWriteResult::Failed;
}

}  // namespace pelko
