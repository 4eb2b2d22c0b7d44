/*
 * Times single frames of a synthetic card board and counts the heap allocations behind them. The
 * global operators new and delete are replaced on top of malloc and free, and new raises a counter
 * that BoardFrame reads before and after its timed loop. BoardFrame starts a headless engine, puts
 * counting graphics beside it, lets BuildBoard make the scene and warms it up before timing. The
 * registrations at the end run this for moving and still boards.
 */
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Headless.h"
#include "Support/CountingGraphics.h"

namespace {
// One count per thread, so the result holds only what the benchmark's own thread allocates, and
// the increment needs no lock.
thread_local std::size_t allocations = 0;
}

// Every allocation of this program is counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The standard array and nothrow forms forward here by default, so they are counted too.
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may call the sized form instead of the plain one, so both must give the memory back
// to free.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace zorvan {
namespace {

Image& AddLayer(SceneObject& card, Sprite sprite, float inset) {
    SceneObject& layer = card.AddChild("Layer");
    layer.rect.Stretch(Insets::All(inset));
    return layer.Add<Image>(sprite);
}

/// Seven graphics from three atlases. A moving card turns, swells and glows without end.
void BuildCard(SceneObject& card, Sprite picture, float side, bool moving) {
    Image& glow = AddLayer(card, "Kit/glow", -0.1f * side);
    AddLayer(card, "Kit/round-64", -0.1f * side);
    AddLayer(card, "Kit/round-32", 0);
    AddLayer(card, "Backs/ANIMALS", 0.2f * side);
    AddLayer(card, "Kit/round-16", 0.05f * side);
    AddLayer(card, picture, 0.12f * side);
    AddLayer(card, "Kit/frame-16", 0);
    if (!moving) return;
    // Seven periods from 0.8 to 1.4 seconds keep neighbours out of step: sibling 6 gets 1.4, and
    // sibling 7 is back at 0.8.
    const float period = 0.8f + card.SiblingIndex() % 7 * 0.1f;
    // Each curve ends at the value it began with, so the looping clip has no jump at its seam.
    const auto swing = [period](float from, float to) { return Curve{{0, from}, {period / 2, to}, {period, from}}; };
    card.Add<Animator>().Layer().State("Flip", Clip()
                                                   .Loop()
                                                   .ScaleX(card, swing(1, 0.1f))
                                                   .ScaleY(card, swing(1, 1.05f))
                                                   .Rotation(card, swing(-3, 3))
                                                   .Alpha(glow, swing(0.2f, 1)));
}

void BuildBoard(int cards, bool moving) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& board = canvas.AddChild("Board");
    board.rect.SetSizeDelta({1020, 1400});
    // The root gives the number of columns: 48 cards make 6, a pitch of about 167 and a side of
    // 150, so 8 rows need about 1333 of the board's 1400. 192 cards make 12 columns and a side of
    // 75.
    const float pitch = 1000 / std::ceil(std::sqrt(cards * 0.75f)), side = 0.9f * pitch;
    GridLayout& grid = board.Add<GridLayout>();
    grid.cellSize = {side, side};
    grid.spacing = {pitch - side, pitch - side};
    const std::vector<Sprite> pictures = Sprite::AllOf("ANIMALS");
    for (int card = 0; card < cards; ++card)
        BuildCard(board.AddChild("Card"), pictures[card % pictures.size()], side, moving);

    for (int index = 0; index < 12; ++index) {
        SceneObject& label = canvas.AddChild("Label");
        // Two rows of six: x runs from -425 to 425 in steps of 170, and index 7 lands at (-255,
        // -820).
        label.rect.SetPosition(Vec2(index % 6 * 170 - 425, index < 6 ? 820 : -820)).SetSizeDelta({160, 80});
        label.Add<Text>("Text " + std::to_string(index), TextStyle{.minSize = 20, .outlineWidth = 3});
    }
}

/// A whole frame of a board with a dozen texts, up to the calls to the graphics device. The counters are for a frame.
void BoardFrame(benchmark::State& state, bool moving) {
    Headless headless;
    CountingGraphics graphics;
    BuildBoard(static_cast<int>(state.range(0)), moving);
    // Ten seconds of game time pass untimed, so the costs of the first frames stay out of the time
    // and the counters.
    headless.driver.Frames(600, true);

    const std::size_t allocationsBefore = allocations;
    graphics.pictures = 0;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        // Reset for each frame because the maximum is wanted, while pictures adds up over the loop
        // and is averaged at the end.
        graphics.drawCalls = 0;
        headless.driver.Frames(1, true);
        mostDrawCalls = std::max(mostDrawCalls, graphics.drawCalls);
    }
    const benchmark::Counter allocated(allocations - allocationsBefore, benchmark::Counter::kAvgIterations);
    state.counters = {{"allocations", allocated},
                      {"mostDrawCalls", mostDrawCalls},
                      {"pictures", {static_cast<double>(graphics.pictures), benchmark::Counter::kAvgIterations}}};
}

BENCHMARK_CAPTURE(BoardFrame, Moving, true)->Arg(48)->Arg(96)->Arg(192)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardFrame, Still, false)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvan
