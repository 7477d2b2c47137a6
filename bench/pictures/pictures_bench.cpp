// Milliseconds to load the default deck at each picture class, and to decode a
// background and scale it to the Large window (1520 x 1000).
#include "asset_package.h"
#include "background_picture.h"
#include "deck_pictures.h"
#include "image_codecs.h"
#include "words.h"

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

}  // namespace

BENCHMARK_MAIN();
