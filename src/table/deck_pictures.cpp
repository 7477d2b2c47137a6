/*
 * Loads a deck's 36 faces, its suit symbols and its back pictures from the style's package or from
 * the built-in source. When a package fails, it reports the missing file and falls back to
 * built-in style 0. LoadDeck reads faces into a copy and moves that copy into the caller's
 * DeckPictures only after reading succeeds; it then sets the shape fields and calls LoadBacks.
 * LoadBacks may reset the deck style and call LoadDeck again when a narrow deck's backs cannot be
 * read. Class-1 pictures read from PNGs are brought to fixed sizes.
 */
#include "deck_pictures.h"

#include "asset_package.h"
#include "attention.h"
#include "face_ellipse.h"
#include "picture_names.h"
#include "resource_loading.h"

#include <QPoint>
#include <vector>

namespace pelko {

namespace {

// The size of faces and backs in picture class 1; PNGs of that class are scaled to it.
constexpr QSize kSmallFace{69, 94};
constexpr int kSmallSymbol = 20;
// Opaque silver, used to refill one suit symbol's corner region.
constexpr QRgb kSilver = 0xFFC0C0C0u;

// An image already at the target size is only converted to ARGB32; any other image is rescaled
// bilinearly.
QImage ToSize(QImage image, QSize size) {
    if (image.size() == size) return image.convertToFormat(QImage::Format_ARGB32);
    return ScaleBilinear(image, size.width(), size.height());
}

// Reads the 36 faces and the suit symbols of `style` from an open source.
// False when a picture is missing or does not decode.
bool ReadFaces(const ResourceSource& source, int style, int pictureClass, DeckPictures& deck) {
    // The built-in source holds class-1 faces as bitmaps, which are used unscaled; every other
    // combination reads PNGs.
    const bool builtinSmall = source.IsBuiltin() && pictureClass == 1;
    for (int rank = 0; rank < 9; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            const QString name = CardFaceName(rank, suit, style, pictureClass);
            QImage face;
            if (builtinSmall) {
                auto bitmap = ReadBitmap(source, name);
                if (!bitmap) return false;
                face = *bitmap;
            } else {
                auto png = ReadPng(source, name);
                if (!png) return false;
                face = pictureClass == 1 ? ToSize(png->Image, kSmallFace) : png->Image;
            }
            // Faces are stored rank-major: rank 2, suit 3 lands at index 11.
            deck.Faces[static_cast<size_t>(rank * 4 + suit)] = face;
        }
    for (int suit = 0; suit < 4; ++suit) {
        const QString small = SuitSymbolName(suit, style, false);
        // Small suit symbols come as bitmaps from the built-in source, and as PNGs scaled to 20x20
        // from a package.
        std::optional<QImage> symbol =
            source.IsBuiltin() ? ReadBitmap(source, small) : [&]() -> std::optional<QImage> {
                auto png = ReadPng(source, small);
                if (!png) return std::nullopt;
                return ToSize(png->Image, QSize(kSmallSymbol, kSmallSymbol));
            }();
        if (!symbol) return false;
        // For style 26's second suit, the region connected to the top-left pixel is repainted
        // silver before the key-colour step.
        if (style == 26 && suit == 1) FloodFill(*symbol, 0, 0, kSilver);
        MakeKeyTransparent(*symbol);
        deck.Symbols[static_cast<size_t>(suit)] = *symbol;
        // The big symbols are used as read, without scaling.
        auto big = ReadPng(source, SuitSymbolName(suit, style, true));
        if (!big) return false;
        deck.SymbolsBig[static_cast<size_t>(suit)] = big->Image;
    }
    return true;
}

void ApplyShape(const PictureSettings& settings, DeckPictures& deck) {
    deck.Wide = DeckIsWide(settings.CardDeck);
    // Spacing is 5 only for a narrow deck outside the smallest window; wide decks and the smallest
    // window get 0.
    deck.NarrowSpacing = (deck.Wide || settings.SmallestWindow()) ? 0 : 5;
}

}  // namespace

QImage DeckPictures::Back() const {
    if (Backs.isEmpty()) return {};
    // BackPicture is 1-based and clamped to the list: with seven backs, 9 gives the seventh and 0
    // gives the first.
    return Backs[std::clamp(BackPicture, 1, static_cast<int>(Backs.size())) - 1];
}

// A four-way flood fill with an explicit stack: every pixel connected to (x, y) that has exactly
// the start pixel's colour is recoloured.
void FloodFill(QImage& image, int x, int y, QRgb colour) {
    if (!image.rect().contains(x, y)) return;
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb from = image.pixel(x, y);
    // Filling with the start colour would never end, because filled pixels would still match
    // `from`.
    if (from == colour) return;
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // Neighbours are pushed without bounds checks and filtered here; this also skips pixels
        // that are already filled.
        if (!image.rect().contains(p) || image.pixel(p) != from) continue;
        image.setPixel(p, colour);
        stack.push_back(p + QPoint(1, 0));
        stack.push_back(p - QPoint(1, 0));
        stack.push_back(p + QPoint(0, 1));
        stack.push_back(p - QPoint(0, 1));
    }
}

bool LoadDeck(PictureSettings& settings, DeckPictures& deck, const Words& words, Attention* attention) {
    bool ok = true;
    deck.PictureClass = PictureClass(settings.CardScale);
    // An out-of-range style is reset to 0 in the caller's settings.
    if (settings.CardDeck < 0 || settings.CardDeck >= kDeckStyles) settings.CardDeck = 0;
    const QString package = DeckPackage(settings.CardDeck);
    ResourceSource source;
    // Reading goes into a copy, so a half-read package never replaces the deck in use.
    DeckPictures loaded = deck;
    bool read = false;
    if (source.Open(package))
        read = ReadFaces(source, settings.CardDeck, deck.PictureClass, loaded);
    source.Close();
    // An empty package name means the built-in source; if that fails, the code goes straight to
    // returning false, with no report.
    if (!read && !package.isEmpty()) {
        // A missing package, or one that lacks a picture: report and fall back.
        ReportMissing(attention, words, package);
        settings.CardDeck = 0;
        ok = false;
        // Restarts from the untouched deck so that no faces from the failed package survive.
        loaded = deck;
        source.Open(QString());
        read = ReadFaces(source, 0, deck.PictureClass, loaded);
    }
    if (!read) return false;  // the program's own pictures are always there
    // Package faces of every style except 0 get the face ellipse inverted; after a fallback
    // CardDeck is 0, so this is skipped.
    if (!package.isEmpty() && settings.CardDeck != 0) {
        const EllipseBox box = FaceEllipse(deck.PictureClass, DeckIsWide(settings.CardDeck));
        for (QImage& face : loaded.Faces) InvertEllipse(face, box);
    }
    deck = std::move(loaded);
    deck.BuiltinFaces = settings.CardDeck == 0;
    ApplyShape(settings, deck);
    const int styleBefore = settings.CardDeck;
    // A back failure makes the result false only when it also changed the deck style; falling back
    // to built-in backs alone leaves `ok` as it is.
    if (!LoadBacks(settings, deck, words, attention) && settings.CardDeck != styleBefore) ok = false;
    return ok;
}

bool LoadBacks(PictureSettings& settings, DeckPictures& deck, const Words& words, Attention* attention) {
    if (settings.BackStyle < 0 || settings.BackStyle >= kBackStyles) settings.BackStyle = 0;
    const int pictureClass = deck.PictureClass;
    // Built-in backs serve style 0 only for wide decks or class 1; a narrow style-0 deck of
    // another class reads its style-0 backs from the back package.
    const bool builtin = settings.BackStyle == 0 && (deck.Wide || pictureClass == 1);
    auto readBacks = [&](const ResourceSource& source, int style) -> std::optional<QList<QImage>> {
        QList<QImage> backs;
        for (int i = 1; i <= BackPictureCount(style); ++i) {
            const QString name = BackName(i, style, pictureClass, deck.Wide);
            std::optional<QImage> back;
            // Built-in class-1 backs are bitmaps read unscaled; everything else is PNG, scaled to
            // 69x94 in class 1.
            if (pictureClass == 1 && style == 0) {
                back = ReadBitmap(source, name);
            } else if (auto png = ReadPng(source, name)) {
                back = pictureClass == 1 ? ToSize(png->Image, kSmallFace) : png->Image;
            }
            // One missing back fails the whole style.
            if (!back) return std::nullopt;
            backs << *back;
        }
        return backs;
    };
    ResourceSource source;
    if (!builtin) {
        std::optional<QList<QImage>> backs;
        if (source.Open(kCardsPackageB)) backs = readBacks(source, settings.BackStyle);
        source.Close();
        if (backs) {
            deck.Backs = *backs;
            deck.BuiltinBacks = false;
            return true;
        }
        ReportMissing(attention, words, kCardsPackageB);
        // Checked before the reset: style 0 here means a narrow deck that has no built-in backs to
        // fall back on.
        const bool narrowDeckNeededIt = settings.BackStyle == 0;
        settings.BackStyle = 0;
        if (narrowDeckNeededIt) {
            // Built-in backs exist only in the wide shape: the deck falls back too.
            settings.CardDeck = 0;
            // Reloads the faces as style 0, which calls LoadBacks again; attention is null, so
            // nothing more is reported.
            LoadDeck(settings, deck, words, nullptr);
            return false;
        }
        source.Open(QString());
        // If even the built-in backs cannot be read, the previous backs are kept.
        if (auto own = readBacks(source, 0)) deck.Backs = *own;
        deck.BuiltinBacks = true;
        return false;
    }
    source.Open(QString());
    if (auto own = readBacks(source, 0)) deck.Backs = *own;
    deck.BuiltinBacks = true;
    return true;
}

void ChooseBackPicture(const PictureSettings& settings, DeckPictures& deck, const QDate& today,
                       RandomSource& random) {
    // The namespace qualifier selects the settings-based overload rather than this one.
    deck.BackPicture = pelko::ChooseBackPicture(settings.BackStyle, settings.BackAlwaysOne, today, random);
}

}  // namespace pelko
