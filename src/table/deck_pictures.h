// The card pictures of the table: the 36 faces and suit symbols of the current
// deck style, the backs of the current back style, and the back shown this deal.
// Loaded once per change of deck, back or window size; drawing never decodes.
#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QSize>

#include <array>

namespace pelko {

class Attention;
class RandomSource;
class Words;

// The settings the pictures follow, copied from the settings record and written
// back by the caller (a failed load changes the deck, back or background choice).
struct PictureSettings {
    int CardDeck = 0;         // 0..47
    int BackStyle = 0;        // 0..12
    bool BackAlwaysOne = false;
    int BackgroundPicture = 2;  // 0..10
    int BackgroundColour = 0;   // 0..6
    bool BackgroundFromPackage = false;  // BGLilu from the graphics package
    bool DecoratedWindows = false;
    int WindowSize = 1;       // 1 is the smallest window
    double CardScale = 1.0;   // card scale of the window size
    QSize TableSize{760, 500};  // the table's client size
    bool SmallestWindow() const { return WindowSize <= 1; }
};

struct DeckPictures {
    // Faces by card number - 1: sixes, sevens ... aces, each hearts, diamonds,
    // clubs, spades. 69 x 94 at picture class 1, the package's big size otherwise.
    std::array<QImage, 36> Faces;
    std::array<QImage, 4> Symbols;     // small suit symbols (transparent)
    std::array<QImage, 4> SymbolsBig;  // big suit symbols
    QList<QImage> Backs;               // 7, or 10 for back styles 8..11
    int BackPicture = 1;               // 1-based index into Backs
    int PictureClass = 1;
    bool Wide = true;                  // deck shape group
    int NarrowSpacing = 0;             // 0 for wide decks and the smallest window, else 5
    // The program's own faces or backs: the table draws them itself at the size and
    // in the corner letters they are shown with (the pictures above stay as loaded).
    bool BuiltinFaces = false;
    bool BuiltinBacks = false;

    const QImage& Face(int cardNumber) const { return Faces[static_cast<size_t>(cardNumber - 1)]; }
    // The back of this deal (a null image before any back was loaded).
    QImage Back() const;
};

// Loads faces and suit symbols for the deck style and picture class, then the
// backs. False when the deck's package could not be opened or lacked a picture:
// the attention window has been shown, settings.CardDeck is 0 and the built-in
// deck is loaded. Also false when the backs needed a missing KavCards06B.dll and
// the deck fell back for that reason.
bool LoadDeck(PictureSettings& settings, DeckPictures& deck, const Words& words, Attention* attention);

// Loads the backs of settings.BackStyle. False when KavCards06B.dll was needed and
// missing (or lacked a picture): the back style is then 0, and when the narrow
// deck's "U" backs were what was missing the deck style is 0 too and the built-in
// deck is reloaded.
bool LoadBacks(PictureSettings& settings, DeckPictures& deck, const Words& words, Attention* attention);

// Sets deck.BackPicture for a new deal: random 1..10 for back styles 8..11, 7
// with "Always one", else by the weekday of `today`.
void ChooseBackPicture(const PictureSettings& settings, DeckPictures& deck, const QDate& today,
                       RandomSource& random);

// Fills the area connected to (x, y) that has the colour of that pixel with `colour`.
void FloodFill(QImage& image, int x, int y, QRgb colour);

}  // namespace pelko
