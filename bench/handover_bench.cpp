// A second start facing an editor that holds the lock but never answers: how long it waits before
// it says the file was not opened (its patience, which the README promises stays within a second).
#include <benchmark/benchmark.h>

#include <QLocalServer>

#include "../tests/support/scratchfolder.h"
#include "platform/handoverclient.h"

namespace quorl {
namespace {

void BM_HandOverToASilentEditor(benchmark::State& state) {
    const ScratchFolder folder("handoverbench");
    const std::string socket = folder.path() + "/silent.socket";
    QLocalServer silent;  // connections are taken by the system, but nothing is ever read
    if (!silent.listen(QString::fromStdString(socket))) state.SkipWithError("cannot listen");
    const HandoverRequest request{folder.path() + "/a.LVX", 0};
    for (auto _ : state) {
        if (handOver(socket, request, kHandoverPatience).outcome != HandoverOutcome::NoAnswer) {
            state.SkipWithError("answered");
        }
    }
}
BENCHMARK(BM_HandOverToASilentEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace quorl
