// Writing the stage's picture as a BMP beside the atomic write of the same number of bytes, so
// that the cost of the encoding shows as a ratio within one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "export/bitmapexport.h"
#include "platform/atomicwrite.h"

namespace quorl {
namespace {

// A 24-bit map view picture with varied pixels.
QImage samplePicture() {
    QImage picture(360, 240, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
    }
    return picture;
}

std::string scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bmpbench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_WriteBitmapFile(benchmark::State& state) {
    const std::string folder = scratchFolder();
    const QImage picture = samplePicture();
    for (auto _ : state) writeBitmapFile(picture, folder + "/stage.BMP");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteBitmapFile);

void BM_AtomicWriteOfTheSameSize(benchmark::State& state) {
    const std::string folder = scratchFolder();
    const std::vector<std::uint8_t> bytes(54 + 360 * 3 * 240, 0x5A);
    for (auto _ : state) writeFileAtomically(folder + "/stage.BMP", bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AtomicWriteOfTheSameSize);

}  // namespace
}  // namespace quorl
