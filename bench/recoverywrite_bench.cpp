#include <benchmark/benchmark.h>

#include "../tests/support/scratchfolder.h"
#include "edit/recoverystore.h"

namespace quorl {
namespace {

// One write of the recovery copy with the safe writer (its fdatasync included), to compare with
// BM_RedrawMapView of the same run: the write comes two seconds after a drag, never within one.
// Arg: bytes of the author name the last load read; 2,001, what is held of a longer one, whose rest
// the copy names in its stage file.
void BM_RecoveryWrite(benchmark::State& state) {
    const ScratchFolder folder("recoverybench");
    const RecoveryStore store(folder.path() + "/");
    RecoveryCopy copy{
        {}, true, 3, "作者", std::nullopt, "/home/a/packs/one/", "STAGE07.LVX", true, std::nullopt};
    copy.cells.bytes().fill(4);
    if (state.range(0) > 0) {
        copy.loadedName = std::string(static_cast<std::size_t>(state.range(0)), 'n');
        copy.loadedNameRest = NameRest{"/home/a/packs/one/STAGE07.LVX", {}, 2301, 1u << 31};
    }
    for (auto _ : state) store.write(copy);
}
BENCHMARK(BM_RecoveryWrite)
    ->ArgName("name")
    ->Arg(0)
    ->Arg(2001)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace quorl
