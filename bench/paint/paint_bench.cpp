// Milliseconds per frame of a full repaint of the game table: every hand,
// caption, plate, the deal panel and the chat strip painted into their surfaces
// and the whole table rendered as the screen would show it.
//   QT_QPA_PLATFORM=offscreen build/bench/paint/paint_bench
//   paint_bench --shot N FILE.png   writes the measured frame at window size N
#include "asset_package.h"
#include "table_colour.h"
#include "table_widget.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace pelko;

// Puts fixed content on the table so every frame repaints the same thing: four cards in hand 1,
// three in hand 2 and twelve in hand 3, each a rank string joined to one of four one-character
// suffixes. It also adds four chat lines whose seats cycle 1, 2, 3, 1 through 1 + i % 3.
void Fill(TableWidget& t) {
    const QString h = QStringLiteral("\u0447"), b = QStringLiteral("\u0431"), k = QStringLiteral("\u043A"),
                  p = QStringLiteral("\u043F");
    t.SetHand(1, {"6" + h, "7" + b, "8" + k, "9" + p});
    t.SetHand(2, {"1" + h, QStringLiteral("\u0412") + b, QStringLiteral("\u0414") + k});
    t.SetHand(3, {QStringLiteral("\u0422") + p, QStringLiteral("\u041A") + h, "6" + b, "7" + k, "8" + p, "9" + h,
                  "1" + b, QStringLiteral("\u0412") + k, QStringLiteral("\u0414") + p, "6" + k, "7" + p, "8" + h});
    t.SetChatVisible(true);
    for (int i = 0; i < 4; ++i) t.AddChatLine(1 + i % 3, QStringLiteral("hA line of chat"));
}

// Redraws every part into its surface, then renders the whole widget into screen. The timing
// therefore covers both the part drawing and the final composition.
void Frame(TableWidget& t, QImage& screen) {
    t.DrawHand(1, false);
    t.DrawHand(2, true);
    t.DrawHand(3, true);
    t.ShowSpeech(1, QStringLiteral("I`ll be I"), 'y');
    t.ShowSpeech(2, QStringLiteral("I Wore Out"), 'r');
    t.ShowSpeech(3, QStringLiteral("That`s All"), 'g');
    for (int seat = 1; seat <= 3; ++seat) t.DrawScorePlate(seat, seat == 1 ? 1 : 2, true, 2, 1, 40, 125);
    t.DrawDealInfo();
    t.SetChatVisible(true);
    QPainter painter(&screen);
    t.render(&painter);
}

// The background resource depends on whether the scale is small, and only the larger scales
// stretch it to scale.Table. A resource that is absent or fails to load passes a null image on to
// SetBackground. Fill runs after LayoutTable.
void SetUp(TableWidget& t, int size) {
    t.SetScale(ScaleFor(size));
    const TableScale scale = ScaleFor(size);
    QImage background;
    if (const auto bytes = BuiltinResource(ResourceType::Jpeg, scale.IsSmall() ? "FonG" : "FonGB"))
        background.loadFromData(*bytes);
    if (!background.isNull() && !scale.IsSmall()) background = background.scaled(scale.Table);
    t.SetBackground(background, TableColour(0, 2, false));
    t.SetCardPictures(LoadBuiltinCardPictures(PictureClass(scale.Cs), 1));
    t.LayoutTable();
    Fill(t);
}

void BM_FullRepaint(benchmark::State& state) {
    const int size = int(state.range(0));
    TableWidget t;
    SetUp(t, size);
    // The target image is made once at the widget's size, outside the timed loop, so allocating it
    // is not measured.
    QImage screen(t.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Frame(t, screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Arg(SmallWindow)->Arg(AverageWindow2)->Arg(LargeWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // An already-set QT_QPA_PLATFORM is kept; otherwise offscreen is set before QApplication reads
    // it.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Exactly "--shot N FILE" draws one frame at size N, saves it and skips the benchmarks. The
    // exit code is 1 when the save fails.
    if (argc == 4 && std::strcmp(argv[1], "--shot") == 0) {
        TableWidget t;
        SetUp(t, std::atoi(argv[2]));
        QImage screen(t.size(), QImage::Format_ARGB32_Premultiplied);
        Frame(t, screen);
        return screen.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    // Any other command line goes to Google Benchmark, which takes its own flags.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
