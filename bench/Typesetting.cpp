#include <benchmark/benchmark.h>

#include "Headless.h"
#include "Platform/Device.h"
#include "Platform/Typesetter.h"

namespace zorvan {
namespace {

/// What a frame pays when a counter shows a new number; the argument is the width of its outline.
void PaintCounter(benchmark::State& state) {
    const Headless headless;
    const platform::Paragraph counter{.text = "12 345", .font = "Comfortaa", .size = 64};
    for (auto _ : state) benchmark::DoNotOptimize(platform::device.typesetter->Paint(counter, 1, state.range(0)));
}
BENCHMARK(PaintCounter)->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

/// What a pop-up pays for a caption in a size that no text has had before.
void MeasureAtANewSize(benchmark::State& state) {
    const Headless headless;
    platform::Paragraph caption{.text = "Level complete!", .font = "Comfortaa, Noto Sans", .size = 20};
    for (auto _ : state) {
        caption.size += 0.25f;
        benchmark::DoNotOptimize(platform::device.typesetter->Measure(caption));
    }
}
BENCHMARK(MeasureAtANewSize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvan
