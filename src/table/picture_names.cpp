/*
 * Turns display settings into the resource names looked up in the packages, using fixed code
 * tables indexed by setting numbers. Pick does the bounds checking: an index outside its table
 * gives an empty string, and callers test for empty to reject bad input. Names are built by
 * concatenation, usually a picture prefix, then a style or language code, then a size suffix from
 * the picture class. A card enters as rank and suit indices, as the engine's card number, or as a
 * two-character code.
 */
#include "picture_names.h"

#include "cp1251.h"

#include <array>
#include <string>

#include "random_source.h"

namespace pelko {

namespace {

// Indexed by deck style 0..47; style 0 has the empty code.
constexpr std::array<const char*, kDeckStyles> kDeckCodes{
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};
constexpr std::array<const char*, kBackStyles> kBackCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};
// Back picture prefixes for pictures 1..10. BackName subtracts one from the picture number to
// index here.
constexpr std::array<const char*, 10> kBackPictures{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                                    "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX",
                                                    "Ob09XX", "Ob10XX"};
constexpr std::array<const char*, 4> kSuitPrefixes{"Ch", "Bu", "Kr", "Pi"};
// Rank parts in rank order six..ace, so index 8 is the ace that CardFaceName treats separately.
constexpr std::array<const char*, 9> kRankParts{"06", "07", "08", "09", "10",
                                                "2J", "3Q", "4K", "5A"};
constexpr std::array<const char*, 4> kSymbolPrefixes{"Cher", "Bubi", "Kres", "Piki"};
constexpr std::array<const char*, 7> kColourCodes{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
// Languages 8 and 9 reuse Eng for pictures, while the voice table gives them codes of their own.
constexpr std::array<const char*, 10> kPictureLanguages{"Eng", "Rus", "Deu", "Fra", "Spa",
                                                        "Chi", "Ita", "Cze", "Eng", "Eng"};
constexpr std::array<const char*, 10> kVoiceLanguages{"Eng", "Rus", "Deu", "Fra", "Spa",
                                                      "Chi", "Ita", "Cze", "Jap", "Kor"};
// Download kinds 1..9 in order. DownloadFileName subtracts one from the kind to index here.
constexpr std::array<const char*, 9> kDownloads{
    "KavCards06A.dll", "KavCards06B.dll", "KavBackG03.dll", "KavCalendar01.dll", "KavRadio.rad",
    "KavRadio02.dll",  "KavCVoice3.dll",  "KavCards06C.dll", "KavCGraph1.dll"};

template <size_t N>
QString Pick(const std::array<const char*, N>& table, int index) {
    // Negative indices are caught here too, which is why the index is an int.
    if (index < 0 || index >= static_cast<int>(N)) return {};
    return QString::fromLatin1(table[static_cast<size_t>(index)]);
}

}  // namespace

QString DeckStyleCode(int style) { return Pick(kDeckCodes, style); }

// The listed styles take their non-ace pictures from another deck's code. Every other style uses
// its own code.
QString DeckFaceCode(int style) {
    switch (style) {
    case 6: case 7: case 10: case 13: return QStringLiteral("Mod");
    case 19: case 20: return QStringLiteral("Sea");
    case 25: return QStringLiteral("Rhi");
    case 27: return QStringLiteral("Big");
    default: return DeckStyleCode(style);
    }
}

// Aces have their own mapping, which can differ from the faces: style 6 takes faces from Mod but
// aces from Cor.
QString DeckAceCode(int style) {
    switch (style) {
    case 6: return QStringLiteral("Cor");
    case 7: case 10: case 13: return QStringLiteral("Mod");
    case 19: case 20: return QStringLiteral("Sea");
    case 25: return QStringLiteral("Boy");
    case 27: return QStringLiteral("USR");
    default: return DeckStyleCode(style);
    }
}

// Only style 11 differs from the face mapping.
QString SuitSymbolCode(int style) {
    return style == 11 ? QStringLiteral("Mod") : DeckFaceCode(style);
}

// Style 0 and styles outside 1..47 give an empty name.
QString DeckPackage(int style) {
    if (style >= 1 && style <= 31) return kCardsPackageA;
    if (style >= 32 && style <= 39) return kCardsPackageB;
    if (style >= 40 && style <= 47) return kCardsPackageC;
    return {};
}

// Only the upper bound is tested, so negative styles also count as wide.
bool DeckIsWide(int style) { return style < 28 || style == 40 || style == 45; }

// Example: scale 1.0 gives class 1, 1.5 gives class 0, and 2.4 gives class 2. Class 1 is the only
// small class, so the suffix functions test for class 1 alone.
int PictureClass(double cardScale) {
    if (cardScale < 1.3) return 1;
    // Full screen can exceed 2.0: native-size pictures from 2.0 up.
    if (cardScale >= 2.0) return 2;
    return 0;
}

QString SizeSuffix(int pictureClass) {
    return pictureClass == 1 ? QString() : QStringLiteral("B");
}

namespace {
// Rank characters 6 7 8 9 1 В Д К Т and suit characters ч б к п in Windows-1251.
constexpr std::array<unsigned char, 9> kRankBytes = {'6', '7', '8', '9', '1', 0xC2, 0xC4, 0xCA, 0xD2};
constexpr std::array<unsigned char, 4> kSuitBytes = {0xF7, 0xE1, 0xEA, 0xEF};
}  // namespace

// The view is first taken as two raw bytes. Any other length is treated as UTF-8 and converted to
// Windows-1251, where each card character is one byte.
QString CardResourceCode(std::string_view cardCode) {
    std::string bytes(cardCode);
    if (bytes.size() != 2) bytes = Utf8ToCp1251(cardCode);
    // Anything that is not two bytes after conversion, for example an empty view, is not a card.
    if (bytes.size() != 2) return {};
    int rank = -1, suit = -1;
    // The rank comes from the first byte and the suit from the second. The position found in each
    // table is the index passed to the numeric overload.
    for (size_t i = 0; i < kRankBytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[0]) == kRankBytes[i]) rank = int(i);
    for (size_t i = 0; i < kSuitBytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[1]) == kSuitBytes[i]) suit = int(i);
    if (rank < 0 || suit < 0) return {};
    return CardResourceCode(rank, suit);
}

QString CardResourceCode(int rankIndex, int suitIndex) {
    const QString rank = Pick(kRankParts, rankIndex), suit = Pick(kSuitPrefixes, suitIndex);
    if (rank.isEmpty() || suit.isEmpty()) return {};
    return suit + rank;
}

// Numbers run rank by rank, with the suit changing fastest. Example: 14 gives rank 13/4 = 3 and
// suit 13%4 = 1, so the result is "Bu" + "09".
QString CardResourceCodeOfNumber(int cardNumber) {
    if (cardNumber < 1 || cardNumber > 36) return {};
    return CardResourceCode((cardNumber - 1) / 4, (cardNumber - 1) % 4);
}

// Example: rank 8, suit 3, style 6, class 2 gives "Pi5A" + "Cor" + "B".
QString CardFaceName(int rankIndex, int suitIndex, int deckStyle, int pictureClass) {
    const QString code = CardResourceCode(rankIndex, suitIndex);
    if (code.isEmpty()) return {};
    return code + (rankIndex == 8 ? DeckAceCode(deckStyle) : DeckFaceCode(deckStyle)) +
           SizeSuffix(pictureClass);
}

QString SuitSymbolName(int suitIndex, int deckStyle, bool big) {
    const QString prefix = Pick(kSymbolPrefixes, suitIndex);
    if (prefix.isEmpty()) return {};
    return prefix + SuitSymbolCode(deckStyle) + (big ? QStringLiteral("B") : QString());
}

QString BackStyleCode(int backStyle) { return Pick(kBackCodes, backStyle); }

int BackPictureCount(int backStyle) { return backStyle >= 8 && backStyle <= 11 ? 10 : 7; }

// Class 1 never gets a suffix, whatever the deck width.
QString BackSuffix(int pictureClass, bool wideDeck) {
    if (pictureClass == 1) return {};
    return wideDeck ? QStringLiteral("B") : QStringLiteral("U");
}

// Pictures outside 1..10 give an empty name through Pick's bounds check.
QString BackName(int picture, int backStyle, int pictureClass, bool wideDeck) {
    const QString name = Pick(kBackPictures, picture - 1);
    if (name.isEmpty()) return {};
    return name + BackStyleCode(backStyle) + BackSuffix(pictureClass, wideDeck);
}

int ChooseBackPicture(int backStyle, bool alwaysOne, const QDate& today, RandomSource& random) {
    // Ten-picture styles ignore both alwaysOne and the date.
    if (BackPictureCount(backStyle) == 10) return 1 + random.Uniform(10);
    if (alwaysOne) return 7;
    // An invalid date counts as Sunday. Example: a Wednesday gives 3, which BackName turns into
    // "Ob03We" + style code.
    const int weekday = today.isValid() ? today.dayOfWeek() : 7;  // Monday 1 .. Sunday 7
    return weekday;
}

QString BackgroundColourCode(int colour) { return Pick(kColourCodes, colour); }

bool BackgroundIsBuiltin(int picture, int colour) { return picture == 2 && colour == 0; }

// Example: picture 3, colour 1 in a normal window gives "Fon03ReB". The built-in pair is answered
// before the range check, and colour outside 0..6 or picture outside 1..10 gives empty.
QString BackgroundName(int picture, int colour, bool smallestWindow) {
    const QString suffix = smallestWindow ? QString() : QStringLiteral("B");
    if (BackgroundIsBuiltin(picture, colour)) return QStringLiteral("FonG") + suffix;
    if (picture < 1 || picture > 10 || BackgroundColourCode(colour).isEmpty()) return {};
    // The picture number is zero-padded to two digits, so 3 becomes "03".
    return QStringLiteral("Fon%1").arg(picture, 2, 10, QLatin1Char('0')) +
           BackgroundColourCode(colour) + suffix;
}

// An out-of-range language falls back to Eng instead of giving an empty string.
QString PictureLanguageSuffix(int language) {
    const QString s = Pick(kPictureLanguages, language);
    return s.isEmpty() ? QStringLiteral("Eng") : s;
}

QString VoiceLanguageCode(int language) {
    const QString s = Pick(kVoiceLanguages, language);
    return s.isEmpty() ? QStringLiteral("Eng") : s;
}

QString VoiceName(const QString& cardResourceCode, int language) {
    return cardResourceCode + QStringLiteral("Voice") + VoiceLanguageCode(language);
}

QString WindowBackdropName(const QString& window) { return QStringLiteral("GForm") + window; }

QString WindowTitleName(const QString& window, int language) {
    return QStringLiteral("GForm") + window + PictureLanguageSuffix(language);
}

QString WindowRibbonName(const QString& window) {
    return QStringLiteral("GForm") + window + QStringLiteral("L");
}

// Window names are compared without regard to case. Two cases map to fixed icon names, and every
// other window keeps its name as given.
QString WindowIconName(const QString& window) {
    if (window.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("GIcon48COunt");
    if (window.compare(QLatin1String("TopTen"), Qt::CaseInsensitive) == 0 ||
        window.compare(QLatin1String("WT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("GIcon48WT");
    return QStringLiteral("GIcon48") + window;
}

QString DownloadFileName(int kind) { return Pick(kDownloads, kind - 1); }

}  // namespace pelko
