#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "edit/mouseactivity.h"
#include "edit/placement.h"
#include "edit/transforms.h"
#include "quietports.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

// The hot editing paths, each run beside a plain copy of the bytes it is comparable to.

CellGrid busyGrid() {
    CellGrid grid;
    for (int i = 0; i < kGridCells; ++i) grid.bytes()[i] = static_cast<std::uint8_t>(i % 40);
    return grid;
}

void BM_PaintingStep(benchmark::State& state) {
    EditorState s;
    s.part.set(part::kKey);
    NoPainter painter;
    NoPictures pictures;
    QuietWindow window;
    Blocks blocks(s, pictures, window);
    MouseActivity activity(s, painter, blocks);
    int x = 0;
    for (auto _ : state) {
        activity.move(kLeftButton, x, 120);
        x = (x + 20) % 360;
        benchmark::DoNotOptimize(s.cells.bytes().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintingStep);

void BM_IdlePass(benchmark::State& state) {
    const CellGrid grid = busyGrid();
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.bytes().data());
        PlacementTicks ticks = placementTicks(countPlacements(grid));
        benchmark::DoNotOptimize(ticks);
    }
}
BENCHMARK(BM_IdlePass);

template <std::size_t N>
void BM_Memcpy(benchmark::State& state) {
    std::array<std::uint8_t, N> source{};
    std::array<std::uint8_t, N> target{};
    for (std::size_t i = 0; i < N; ++i) source[i] = static_cast<std::uint8_t>(i);
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.data());
        std::memcpy(target.data(), source.data(), N);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy<20 * 20 * 3>)->Name("BM_Memcpy/tile_1200");
BENCHMARK(BM_Memcpy<kFieldColumns * kFieldRows>)->Name("BM_Memcpy/field_216");
BENCHMARK(BM_Memcpy<kGridCells>)->Name("BM_Memcpy/grid_280");

void BM_ShiftRight(benchmark::State& state) {
    CellGrid grid = busyGrid();
    for (auto _ : state) {
        shiftRight(grid);
        benchmark::DoNotOptimize(grid.bytes().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShiftRight);

void BM_RotateLeftSquare(benchmark::State& state) {
    CellGrid grid = busyGrid();
    CellGrid scratch;
    for (auto _ : state) {
        rotateLeftSquare(grid, scratch);
        benchmark::DoNotOptimize(grid.bytes().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotateLeftSquare);

}  // namespace
}  // namespace quorl
