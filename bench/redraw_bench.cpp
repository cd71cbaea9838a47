#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "stage/cellgrid.h"
#include "view/mapview.h"
#include "view/tileart.h"
#include "view/tilegeometry.h"

namespace quorl {
namespace {

// The full map view redraw, run beside a plain copy of a picture of the same size: 216 tile
// copies should cost about as much as moving the 360 x 240 x 3 bytes once.

constexpr std::size_t kPictureBytes = std::size_t{kMapViewWidth} * kMapViewHeight * 3;

CellGrid variedGrid() {
    CellGrid grid;
    // Every code of the strip, scattered so that neighbouring cells take different tiles.
    for (int i = 0; i < kGridCells; ++i) grid.bytes()[i] = static_cast<std::uint8_t>(i * 7 % 40);
    return grid;
}

void BM_RedrawMapView(benchmark::State& state) {
    const CellGrid grid = variedGrid();
    MapView view(TileArt::shared());
    for (auto _ : state) {
        view.redraw(grid);
        benchmark::DoNotOptimize(view.image().constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}
BENCHMARK(BM_RedrawMapView);

void BM_MemcpyPicture(benchmark::State& state) {
    const std::vector<std::uint8_t> source(kPictureBytes, 0x5a);
    std::vector<std::uint8_t> target(kPictureBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kPictureBytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}
BENCHMARK(BM_MemcpyPicture);

}  // namespace
}  // namespace quorl
