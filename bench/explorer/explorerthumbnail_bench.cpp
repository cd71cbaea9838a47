// Explorer's stage thumbnail handler, loaded straight from its DLL as COM loads it, asked for
// thumbnails of stages that Explorer may meet: an ordinary one, one whose header claims a 2 GiB
// name, one that is cut short, and garbage. Targets: every call within 100 ms, and the process
// never more than 20 MB above what it held before the first call.
//   explorerthumbnail_bench.exe PATH\TO\quorl-thumbnails.dll
#include <propsys.h>
#include <psapi.h>
#include <shlwapi.h>
#include <thumbcache.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr CLSID kHandler = {
    0x18a175e6, 0xf602, 0x461e, {0xbd, 0x7f, 0x05, 0x40, 0xb3, 0x35, 0x51, 0x79}};
constexpr double kCallLimitMs = 100;
constexpr double kMemoryLimitMb = 20;

using GetClassObject = HRESULT(__stdcall*)(REFCLSID, REFIID, void**);

struct Stage {
    const char* name;
    std::vector<unsigned char> bytes;
};

std::vector<unsigned char> ordinaryStage() {
    std::vector<unsigned char> bytes = {0, 0, 0, 0, 18, 0, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0};
    for (int k = 0; k < 280; ++k) bytes.push_back(static_cast<unsigned char>((k * 7) % 37));
    const unsigned char name[] = {5, 0, 0, 0, 'Q', 'u', 'o', 'r', 'l', 255, 255, 255, 255};
    bytes.insert(bytes.end(), std::begin(name), std::end(name));
    return bytes;
}

// The most memory the process has held committed, so far.
double peakCommittedMb() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PeakPagefileUsage) / (1024 * 1024);
}

double nowMs() {
    LARGE_INTEGER frequency, count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One call as Explorer makes it: a handler, its stream, one picture; the HRESULT it gave.
HRESULT thumbnail(IClassFactory& factory, const Stage& stage, UINT size) {
    IInitializeWithStream* init = nullptr;
    HRESULT result = factory.CreateInstance(nullptr, IID_PPV_ARGS(&init));
    if (FAILED(result)) return result;
    IStream* stream = SHCreateMemStream(stage.bytes.data(), static_cast<UINT>(stage.bytes.size()));
    result = init->Initialize(stream, STGM_READ);
    stream->Release();
    IThumbnailProvider* provider = nullptr;
    if (SUCCEEDED(result)) result = init->QueryInterface(IID_PPV_ARGS(&provider));
    init->Release();
    if (FAILED(result)) return result;
    HBITMAP bitmap = nullptr;
    WTS_ALPHATYPE alpha{};
    result = provider->GetThumbnail(size, &bitmap, &alpha);
    provider->Release();
    if (bitmap != nullptr) DeleteObject(bitmap);
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: explorerthumbnail_bench PATH\\TO\\quorl-thumbnails.dll\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HMODULE module = LoadLibraryW(argv[1]);
    // Through void*: GetProcAddress's type stands for any function's.
    auto getClassObject = module ? reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(
                                       GetProcAddress(module, "DllGetClassObject")))
                                 : nullptr;
    IClassFactory* factory = nullptr;
    if (getClassObject == nullptr || FAILED(getClassObject(kHandler, IID_PPV_ARGS(&factory)))) {
        std::fprintf(stderr, "explorerthumbnail_bench: no handler in that DLL\n");
        return 2;
    }
    std::vector<Stage> stages = {{"ordinary", ordinaryStage()}};
    stages.push_back({"2 GiB name claimed", stages[0].bytes});
    std::fill_n(stages[1].bytes.begin() + 296, 4, 0xff);
    stages[1].bytes[299] = 0x7f;
    stages.push_back({"cut short", {stages[0].bytes.begin(), stages[0].bytes.begin() + 150}});
    stages.push_back({"garbage", std::vector<unsigned char>(4000, 0xa5)});

    const double before = peakCommittedMb();
    bool withinTargets = true;
    std::printf("%-20s %5s %10s %10s %s\n", "stage", "size", "worst ms", "mean ms", "HRESULT");
    for (const Stage& stage : stages) {
        for (UINT size : {32u, 96u, 256u}) {
            constexpr int kCalls = 50;
            double worst = 0, total = 0;
            HRESULT result = S_OK;
            for (int k = 0; k < kCalls; ++k) {
                const double start = nowMs();
                result = thumbnail(*factory, stage, size);
                const double took = nowMs() - start;
                worst = std::max(worst, took);
                total += took;
            }
            withinTargets = withinTargets && worst <= kCallLimitMs;
            std::printf("%-20s %5u %10.2f %10.2f 0x%08lx\n", stage.name, size, worst,
                        total / kCalls, static_cast<unsigned long>(result));
        }
    }
    const double grown = peakCommittedMb() - before;
    withinTargets = withinTargets && grown <= kMemoryLimitMb;
    std::printf(
        "committed memory above the start: %.1f MB at most (target %.0f MB); calls within %.0f ms: "
        "%s\n",
        grown, kMemoryLimitMb, kCallLimitMs, withinTargets ? "yes" : "NO");
    factory->Release();
    return withinTargets ? 0 : 1;
}
