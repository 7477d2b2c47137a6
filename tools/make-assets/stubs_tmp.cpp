/*
 * Most drawing functions here write nothing; DrawMisc writes one 10 by 10 canvas as a PNG and one
 * background at two sizes as JPEGs.
 */
#include "drawing.h"
namespace assets {
void DrawFurniture(AssetSink&) {}
void DrawCaptions(AssetSink&) {}
void DrawButtons(AssetSink&) {}
void DrawMenu(AssetSink&) {}
void DrawMisc(AssetSink& sink) {
    sink.Png("GFree", Canvas(10, 10));
    sink.Jpeg("FonG", Background(2, 0, 760, 500), 90);
    sink.Jpeg("FonGB", Background(2, 0, 1024, 674), 90);
}
void DrawDeckPackage(AssetSink&) {}
}  // namespace assets
