// Milliseconds to load the default deck at each picture class, and to decode a
// background and scale it to the Large window (1520 x 1000). Then the built-in
// deck drawn at run time: one court card at the cell of each window size and
// device pixel ratio (drawn anew each time, not from the table's cache), and a
// whole deal's worth of cards through the cache.
#include "asset_package.h"
#include "background_picture.h"
#include "deck_pictures.h"
#include "image_codecs.h"
#include "builtin_cards.h"
#include "card_art.h"
#include "table_layout.h"
#include "words.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void LoadDefaultDeck(benchmark::State& state) {
    const double scales[] = {1.0, 1.5, 2.0};  // picture classes 1, 0 and 2
    const pelko::EnglishWords words;
    for (auto _ : state) {
        pelko::PictureSettings settings;
        settings.CardScale = scales[state.range(0)];
        settings.WindowSize = state.range(0) == 0 ? 1 : 3;
        pelko::DeckPictures deck;
        benchmark::DoNotOptimize(pelko::LoadDeck(settings, deck, words, nullptr));
    }
}
BENCHMARK(LoadDefaultDeck)->DenseRange(0, 2)->ArgName("class1_class0_class2")->Unit(benchmark::kMillisecond);

void BackgroundToLargeWindow(benchmark::State& state) {
    const pelko::EnglishWords words;
    for (auto _ : state) {
        pelko::PictureSettings settings;
        settings.WindowSize = 5;
        settings.TableSize = QSize(1520, 1000);
        QImage background;
        benchmark::DoNotOptimize(pelko::LoadBackground(settings, false, &background, words, nullptr));
    }
}
BENCHMARK(BackgroundToLargeWindow)->Unit(benchmark::kMillisecond);

void DecodeJpegOnly(benchmark::State& state) {
    const QByteArray bytes = pelko::BuiltinResource(pelko::ResourceType::Jpeg, "FonGB").value_or(QByteArray());
    for (auto _ : state) benchmark::DoNotOptimize(pelko::DecodeJpeg(bytes));
}
BENCHMARK(DecodeJpegOnly)->Unit(benchmark::kMillisecond);

// Args: window size option (1, 3, 4, 5) and device pixel ratio (1, 2).
void DrawCourtCard(benchmark::State& state) {
    const pelko::TableScale scale = pelko::ScaleFor(int(state.range(0)));
    const QSize cell = scale.IsSmall() ? QSize(69, 94) : pelko::CardCell(scale.Cs, true);
    const pelko::art::IndexLetters letters = pelko::art::IndexLettersOf(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(pelko::art::CardFace(7, 0, cell.width(), cell.height(), pelko::art::DefaultDesign(),
                                                      letters, double(state.range(1))));
}
BENCHMARK(DrawCourtCard)->ArgsProduct({{1, 3, 4, 5}, {1, 2}})->ArgNames({"size", "ratio"})->Unit(benchmark::kMillisecond);

// The 36 faces once through the cache (the first deal of a game at the large size).
void FirstDealOfCards(benchmark::State& state) {
    const QSize cell = pelko::CardCell(2.0, true);
    int round = 0;
    for (auto _ : state) {
        // A ratio of its own each round (1.00, 1.01, ...), so nothing comes from the cache.
        const double ratio = 1.0 + (++round % 50) * 0.01;
        for (const char* suit : {"Ch", "Bu", "Kr", "Pi"})
            for (const char* rank : {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"})
                benchmark::DoNotOptimize(
                    pelko::BuiltinCardFace(QLatin1String(suit) + QLatin1String(rank), cell, ratio, 0));
    }
}
BENCHMARK(FirstDealOfCards)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The drawing needs fonts, and fonts need the application object.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
