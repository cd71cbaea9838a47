#include <benchmark/benchmark.h>

#include "edit/blocks.h"
#include "edit/mouseactivity.h"
#include "quietports.h"
#include "view/mapblockpictures.h"
#include "view/mapview.h"
#include "view/tileart.h"

namespace quorl {
namespace {

// One mouse move during a selection and one during an armed paste, on the real pictures: each
// copies the whole 360 x 240 picture twice and draws one frame. Compare with BM_MemcpyPicture
// of the same run.

struct BlockBench {
    EditorState s;
    MapView map{TileArt::shared()};
    MapBlockPictures pictures{map, [] {}};
    QuietWindow window;
    NoPainter painter;
    Blocks blocks{s, pictures, window};
    MouseActivity mouse{s, painter, blocks};

    BlockBench() { map.redraw(s.cells); }
};

void BM_SelectionMove(benchmark::State& state) {
    BlockBench b;
    b.mouse.press(kRightButton, 25, 25);
    int x = 45;
    for (auto _ : state) {
        b.mouse.move(kRightButton, x, 185);
        x = x == 345 ? 45 : x + 20;
        benchmark::DoNotOptimize(b.map.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SelectionMove);

void BM_PreviewMove(benchmark::State& state) {
    BlockBench b;
    b.mouse.press(kRightButton, 25, 25);
    b.mouse.move(kRightButton, 105, 105);
    b.mouse.release(0, 105, 105);
    b.blocks.armPaste();
    int x = 5;
    for (auto _ : state) {
        b.mouse.move(0, x, 125);
        x = x == 345 ? 5 : x + 20;
        benchmark::DoNotOptimize(b.map.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PreviewMove);

}  // namespace
}  // namespace quorl
