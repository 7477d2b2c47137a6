// The drawing routines of make-assets, one per group of pictures, and the
// shared palette so that every picture belongs to the same table.
#pragma once

#include "art_common.h"
#include "asset_sink.h"
#include "card_art.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace assets {

// The palette and helpers shared with the table's run-time drawing.
using namespace pelko::art;

// Picture languages of captions, in language order.
extern const char* const kPictureLanguages[8];

void DrawCards(AssetSink& sink);        // faces, suit symbols, backs
void DrawFurniture(AssetSink& sink);    // plates, hands, timers, frames, speech strips
void DrawCaptions(AssetSink& sink);     // Cap, Elite, Net__, GTitle, GSvitok, GCap, GLenta
void DrawButtons(AssetSink& sink);      // R29/R44/R59, Q29/Q44/Q59 pieces
void DrawMenu(AssetSink& sink);         // menu pictures and GIFs, clock digits, lamps, flags
void DrawMisc(AssetSink& sink);         // medals, places, sirens, icons, cursors, Logo, FonG ...

// Sample packages.
void DrawBackgroundPackage(AssetSink& sink);
void DrawDeckPackage(AssetSink& sink);

// A contact sheet of every picture under DIR whose name contains FILTER.
int ContactSheet(const QString& dir, const QString& out, const QString& filter);

// Shared with the packages: one background picture at a size.
QImage Background(int picture, int colourCode, int w, int h);
// The built-in deck's face at a size, with the English corner letters (the pictures
// drawn here do not change with the language).
inline QImage CardFace(int rank, int suit, int w, int h, const DeckDesign& design) {
    return pelko::art::CardFace(rank, suit, w, h, design, IndexLettersOf(0));
}

}  // namespace assets
