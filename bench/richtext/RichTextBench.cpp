// Layout cost of the longest label the game writes: the tutorial step that sends the player to
// sell Wood for the Wood Worker island, two lines with bold, size and picture tags. Target: well
// under 20 microseconds per layout, with no allocation once the label's buffers have grown.
#include "platform/richtext/RichTextLayout.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

} // namespace

// Counts every allocation of the program, to show that laying out a label again allocates nothing.
// The compiler cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace isles;

const char* const kLongestLabel =
    "P8_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1> to unlock Wood Worker Island!"
    "\n<size=65><sprite=1>37/100";

const FontAtlas& atlas() {
    static const FontAtlas a = [] {
        FontAtlas loaded;
        if (!loaded.loadDefault()) std::abort();
        return loaded;
    }();
    return a;
}

LayoutParams tutorialLabel(float wrapWidth) {
    LayoutParams p;
    p.fontSize = 36.0f;
    p.boxWidth = 900.0f;
    p.boxHeight = 300.0f;
    p.hAlign = HAlign::Center;
    p.vAlign = VAlign::Middle;
    p.wrapWidth = wrapWidth;
    return p;
}

void layoutLabel(benchmark::State& state, float wrapWidth) {
    const FontAtlas& font = atlas();
    const LayoutParams params = tutorialLabel(wrapWidth);
    RichTextLayout out;
    layoutRichText(font, kLongestLabel, params, out); // grows the buffers once
    const long before = allocations.load();
    for (auto _ : state) {
        layoutRichText(font, kLongestLabel, params, out);
        benchmark::DoNotOptimize(out.glyphs.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/layout"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["glyphs"] = static_cast<double>(out.glyphs.size());
    state.counters["lines"] = static_cast<double>(out.lines.size());
}

void BM_LayoutLongestLabel(benchmark::State& state) { layoutLabel(state, 0.0f); }
BENCHMARK(BM_LayoutLongestLabel);

// The same label wrapped into a narrower panel: three or more lines.
void BM_LayoutLongestLabelWrapped(benchmark::State& state) { layoutLabel(state, 700.0f); }
BENCHMARK(BM_LayoutLongestLabelWrapped);

void BM_ParseLongestLabel(benchmark::State& state) {
    std::vector<TextRun> runs;
    const TextStyle base{};
    for (auto _ : state) {
        parseRichText(kLongestLabel, base, runs);
        benchmark::DoNotOptimize(runs.data());
    }
}
BENCHMARK(BM_ParseLongestLabel);

// Once per start: reading both fonts and baking the atlas.
void BM_LoadAtlas(benchmark::State& state) {
    for (auto _ : state) {
        FontAtlas a;
        benchmark::DoNotOptimize(a.loadDefault());
    }
}
BENCHMARK(BM_LoadAtlas)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
