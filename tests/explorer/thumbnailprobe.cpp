// Asks for stage thumbnails as Explorer does: the handler registered for .lvx is created through
// COM from its class id, handed each file's stream, and asked for each size.
//   thumbnailprobe.exe OUTFOLDER FILE...
// For each FILE and each of 32, 96 and 256 pixels it writes OUTFOLDER\NAME-SIZE.ppm, or
// OUTFOLDER\NAME-SIZE.fail holding the HRESULT where the handler gave no picture.
//   thumbnailprobe.exe --hold UNTILFILE
// Holds a handler, and so its DLL, as an Explorer that showed a stage does, until UNTILFILE
// exists (two minutes at most).
#include <propsys.h>
#include <shlwapi.h>
#include <thumbcache.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kThumbnailKey = L".lvx\\ShellEx\\{e357fccd-a995-4576-b01f-234630154e96}";

int fail(const char* what, HRESULT result) {
    std::fprintf(stderr, "thumbnailprobe: %s: 0x%08lx\n", what, static_cast<unsigned long>(result));
    return 1;
}

bool writeText(const std::wstring& path, const std::string& text) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr) return false;
    std::fwrite(text.data(), 1, text.size(), file);
    return std::fclose(file) == 0;
}

// The bitmap as a binary PPM, its rows top-down; false where it is not a 32-bit picture.
bool writePicture(const std::wstring& path, HBITMAP bitmap) {
    BITMAP shape{};
    if (GetObjectW(bitmap, sizeof(shape), &shape) == 0 || shape.bmBitsPixel != 32) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = -shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> bgrx(static_cast<std::size_t>(shape.bmWidth) * shape.bmHeight * 4);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight), bgrx.data(),
                               &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != shape.bmHeight) return false;
    std::string ppm =
        "P6\n" + std::to_string(shape.bmWidth) + " " + std::to_string(shape.bmHeight) + "\n255\n";
    for (std::size_t k = 0; k < bgrx.size(); k += 4) {
        ppm += static_cast<char>(bgrx[k + 2]);
        ppm += static_cast<char>(bgrx[k + 1]);
        ppm += static_cast<char>(bgrx[k]);
    }
    return writeText(path, ppm);
}

// The handler's answer for one file and size, written beside the others.
int probe(const CLSID& handlerId, const std::wstring& file, UINT size, const std::wstring& out) {
    IInitializeWithStream* init = nullptr;
    HRESULT result =
        CoCreateInstance(handlerId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&init));
    if (FAILED(result)) return fail("CoCreateInstance", result);
    IStream* stream = nullptr;
    result = SHCreateStreamOnFileEx(file.c_str(), STGM_READ | STGM_SHARE_DENY_NONE, 0, FALSE,
                                    nullptr, &stream);
    if (FAILED(result)) return fail("SHCreateStreamOnFileEx", result);
    result = init->Initialize(stream, STGM_READ);
    stream->Release();
    if (FAILED(result)) return fail("Initialize", result);
    IThumbnailProvider* provider = nullptr;
    result = init->QueryInterface(IID_PPV_ARGS(&provider));
    init->Release();
    if (FAILED(result)) return fail("QueryInterface(IThumbnailProvider)", result);
    HBITMAP bitmap = nullptr;
    WTS_ALPHATYPE alpha = WTSAT_UNKNOWN;
    result = provider->GetThumbnail(size, &bitmap, &alpha);
    provider->Release();
    const std::wstring name = out + L"-" + std::to_wstring(size);
    if (FAILED(result)) {
        char text[16];
        std::snprintf(text, sizeof(text), "0x%08lx\n", static_cast<unsigned long>(result));
        return writeText(name + L".fail", text) ? 0 : 1;
    }
    if (alpha != WTSAT_RGB) return fail("the picture's alpha type is not WTSAT_RGB", alpha);
    const bool written = writePicture(name + L".ppm", bitmap);
    DeleteObject(bitmap);
    return written ? 0 : fail("the bitmap could not be read back", E_FAIL);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: thumbnailprobe OUTFOLDER FILE...\n");
        return 2;
    }
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result)) return fail("CoInitializeEx", result);
    wchar_t idText[64];
    DWORD idBytes = sizeof(idText);
    const LSTATUS found = RegGetValueW(HKEY_CLASSES_ROOT, kThumbnailKey, nullptr, RRF_RT_REG_SZ,
                                       nullptr, idText, &idBytes);
    if (found != ERROR_SUCCESS) return fail("no thumbnail handler registered for .lvx", found);
    CLSID handlerId{};
    result = CLSIDFromString(idText, &handlerId);
    if (FAILED(result)) return fail("the registered class id", result);
    if (std::wstring(argv[1]) == L"--hold") {
        IUnknown* handler = nullptr;
        result = CoCreateInstance(handlerId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&handler));
        if (FAILED(result)) return fail("CoCreateInstance", result);
        std::fprintf(stdout, "holding\n");
        std::fflush(stdout);
        for (int k = 0; k < 1200 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; ++k) {
            Sleep(100);
        }
        handler->Release();
        CoUninitialize();
        return 0;
    }
    int status = 0;
    for (int k = 2; k < argc && status == 0; ++k) {
        const std::wstring file = argv[k];
        const std::wstring base = file.substr(file.find_last_of(L"\\/") + 1);
        for (UINT size : {32u, 96u, 256u}) {
            status = probe(handlerId, file, size, std::wstring(argv[1]) + L"\\" + base);
            if (status != 0) break;
        }
    }
    CoUninitialize();
    return status;
}
