// One thumbnail written into an empty output folder and into one of 100,000 files, as a file
// manager's cache folder grows: the cost should be the same, so the two times should agree.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stage/partcodes.h"
#include "stage/stagefile.h"
#include "tool/thumbnailcommand.h"

namespace quorl {
namespace {

// A scratch folder holding one stage file and `others` small files beside the output.
class CacheFolder {
  public:
    explicit CacheFolder(int others) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "thumbnailbench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        mFolder = pattern;
        CellGrid cells;
        cells.set(3, 3, part::kEntrance);
        const auto bytes = serializeStage(cells, {false, 2, "Default Constructor"});
        std::ofstream(stage(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        for (int i = 0; i < others; ++i) {
            std::ofstream(mFolder + "/" + std::to_string(i) + ".png") << 'x';
        }
    }
    ~CacheFolder() { std::filesystem::remove_all(mFolder); }

    std::string stage() const { return mFolder + "/s.LVX"; }
    std::string output() const { return mFolder + "/thumbnail"; }

  private:
    std::string mFolder;
};

void BM_ThumbnailIntoFolderOf(benchmark::State& state) {
    const CacheFolder folder(static_cast<int>(state.range(0)));
    std::ostringstream err;
    for (auto _ : state) {
        if (renderThumbnail(folder.stage(), folder.output(), 128, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ThumbnailIntoFolderOf)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorl
