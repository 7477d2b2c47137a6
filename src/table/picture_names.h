// How every picture (and spoken card name) is named from the display settings:
// decks and their sister decks, shape groups, picture classes, card resource
// codes, backs, backgrounds, the graphics package's window pictures and voices.
#pragma once

#include <QDate>
#include <QString>

#include <string_view>

#include <array>

namespace pelko {

class RandomSource;

inline constexpr int kDeckStyles = 48;  // 0 built-in, 1..47 in packages
inline constexpr int kBackStyles = 13;  // 0 built-in, 1..12 in KavCards06B.dll

// Three-letter code of a deck style ("" for 0 and out of range).
QString DeckStyleCode(int style);
// Code used for every card but the aces / for the four aces (sister decks).
QString DeckFaceCode(int style);
QString DeckAceCode(int style);
// Code of the suit-symbol pictures (style 11 borrows them from Mod).
QString SuitSymbolCode(int style);
// The package holding a deck style; empty for the built-in deck.
QString DeckPackage(int style);
// Wide decks: styles below 28, and 40 and 45. All others are narrow.
bool DeckIsWide(int style);

// Picture class from the card scale: 1 small (< 1.3), 0 big scaled (1.3 up to
// 2.0), 2 big at native size (2.0 and more).
int PictureClass(double cardScale);
// "" at class 1, "B" at classes 0 and 2.
QString SizeSuffix(int pictureClass);

// Card resource code ("Ch06" ... "Pi5A") from rank index 0..8 (six..ace) and
// suit index 0..3 (hearts, diamonds, clubs, spades); empty when out of range.
QString CardResourceCode(int rankIndex, int suitIndex);
// The same for a card code given as its two Windows-1251 bytes or as UTF-8 text
// ("6ч", "Тп"); empty for "##" and for anything that is not a card. The one way from
// a card code to its pictures and spoken name.
QString CardResourceCode(std::string_view cardCode);
// The same from the card number 1..36 of the engine (six of hearts 1, ace of spades 36).
QString CardResourceCodeOfNumber(int cardNumber);
// Face resource name: code + face code (ace code for aces) + size suffix.
QString CardFaceName(int rankIndex, int suitIndex, int deckStyle, int pictureClass);
// Suit symbol name: Cher/Bubi/Kres/Piki + symbol code (+ "B" when big).
QString SuitSymbolName(int suitIndex, int deckStyle, bool big);

// Back style code ("" for 0, "Cl1" ... "Rus").
QString BackStyleCode(int backStyle);
// Number of back pictures of a style: 10 for styles 8..11, else 7.
int BackPictureCount(int backStyle);
// "" at class 1; "B" (wide deck) or "U" (narrow deck) at classes 0 and 2.
QString BackSuffix(int pictureClass, bool wideDeck);
// Back resource name of picture 1..10: Ob01Mo ... + style code + suffix.
QString BackName(int picture, int backStyle, int pictureClass, bool wideDeck);
// The back picture of a new deal: random 1..10 for styles 8..11, 7 with
// "Always one", else the weekday of `today` (Monday 1 .. Sunday 7).
int ChooseBackPicture(int backStyle, bool alwaysOne, const QDate& today, RandomSource& random);

// Background colour codes 0..6: Gr Re Or Ye B1 B2 Fi.
QString BackgroundColourCode(int colour);
// Background resource name; the built-in pair (picture 2, colour 0) is FonG.
// `smallestWindow` drops the "B" suffix.
QString BackgroundName(int picture, int colour, bool smallestWindow);
bool BackgroundIsBuiltin(int picture, int colour);

// Picture-language suffix of captions and window titles by language 0..9.
QString PictureLanguageSuffix(int language);
// Voice-language code by language 0..9, and the voice resource of a card.
QString VoiceLanguageCode(int language);
QString VoiceName(const QString& cardResourceCode, int language);

// Pictures of a decorated window W from the graphics package.
QString WindowBackdropName(const QString& window);                 // GForm + W (JPEG)
QString WindowTitleName(const QString& window, int language);      // GForm + W + language
QString WindowRibbonName(const QString& window);                   // GForm + W + "L"
QString WindowIconName(const QString& window);                     // GIcon48 + W (with the exceptions)

// Files offered for download, kinds 1..9; empty when out of range.
QString DownloadFileName(int kind);

// Package file names.
inline const QString kCardsPackageA = QStringLiteral("KavCards06A.dll");
inline const QString kCardsPackageB = QStringLiteral("KavCards06B.dll");
inline const QString kCardsPackageC = QStringLiteral("KavCards06C.dll");
inline const QString kBackgroundPackage = QStringLiteral("KavBackG03.dll");
inline const QString kGraphicsPackage = QStringLiteral("KavCGraph1.dll");
inline const QString kVoicePackage = QStringLiteral("KavCVoice3.dll");
inline const QString kCalendarPackage = QStringLiteral("KavCalendar01.dll");
inline const QString kRadioPackage = QStringLiteral("KavRadio02.dll");
inline const QString kRadioStationList = QStringLiteral("KavRadio.rad");

}  // namespace pelko
