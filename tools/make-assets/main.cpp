// make-assets pictures DIR | packages DIR
// Draws the program's own pictures, or the folders of the two sample packages.
// make-assets sheet DIR OUT.png [FILTER] lays the pictures of DIR out on one sheet
// so that they can be looked at together.
#include "asset_sink.h"
#include "drawing.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == "sheet") return assets::ContactSheet(args[1], args[2], args.value(3));
    if (args.size() != 2 || (args[0] != "pictures" && args[0] != "packages")) {
        std::fprintf(stderr, "usage: make-assets pictures|packages DIR\n");
        return 2;
    }
    const QString dir = args[1];
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    if (args[0] == "pictures") {
        assets::AssetSink sink(dir);
        assets::DrawCards(sink);
        assets::DrawFurniture(sink);
        assets::DrawCaptions(sink);
        assets::DrawButtons(sink);
        assets::DrawMenu(sink);
        assets::DrawMisc(sink);
        if (sink.Failed() || !sink.WriteQrc("pictures.qrc")) return 1;
        std::printf("make-assets: %d pictures\n", sink.Count());
        return 0;
    }
    assets::AssetSink backgrounds(dir + "/KavBackG03");
    assets::DrawBackgroundPackage(backgrounds);
    assets::AssetSink decks(dir + "/KavCards06A");
    assets::DrawDeckPackage(decks);
    return backgrounds.Failed() || decks.Failed() ? 1 : 0;
}
