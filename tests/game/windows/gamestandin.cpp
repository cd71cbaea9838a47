// A stand-in for the game: writes its command line, its working folder and its first argument as
// Windows splits the line, in UTF-8, a line each, to record.txt beside itself, renamed into place
// once whole.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

}  // namespace

int main() {
    wchar_t self[MAX_PATH];
    std::wstring record(self, ::GetModuleFileNameW(nullptr, self, MAX_PATH));
    record.erase(record.find_last_of(L'\\') + 1);
    record += L"record.txt";
    wchar_t folder[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, folder);
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    const std::string text = utf8(::GetCommandLineW()) + "\n" + utf8(folder) + "\n" +
                             (count > 1 ? utf8(arguments[1]) : std::string()) + "\n";
    ::LocalFree(arguments);
    const std::wstring part = record + L".part";
    const HANDLE out =
        ::CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(out);
    ::MoveFileExW(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING);
    return 0;
}
