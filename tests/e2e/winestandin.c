/* A Windows stand-in for the game, built by realwine_test with MinGW. It writes, in UTF-8, one
   line each: its command line, its current folder, its ANSI code page, then for each argument
   "opened" or "not opened". The record goes beside the executable as record.txt, renamed into
   place once whole, so that a reader never sees half of it. */
#include <windows.h>
#include <shellapi.h>

static void writeLine(HANDLE out, const wchar_t* text) {
    static char bytes[8 * 32768];
    DWORD written;
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    if (length > 1) WriteFile(out, bytes, (DWORD)(length - 1), &written, NULL);
    WriteFile(out, "\n", 1, &written, NULL);
}

static void writeNumber(HANDLE out, unsigned number) {
    wchar_t digits[16];
    int i = 15;
    digits[i] = 0;
    do {
        digits[--i] = (wchar_t)(L'0' + number % 10);
        number /= 10;
    } while (number > 0);
    writeLine(out, digits + i);
}

int main(void) {
    static wchar_t record[MAX_PATH + 16], part[MAX_PATH + 24], folder[32768];
    DWORD length = GetModuleFileNameW(NULL, record, MAX_PATH);
    while (length > 0 && record[length - 1] != L'\\') --length;
    lstrcpyW(record + length, L"record.txt");
    lstrcpyW(part, record);
    lstrcatW(part, L".part");
    HANDLE out = CreateFileW(part, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (out == INVALID_HANDLE_VALUE) return 1;

    writeLine(out, GetCommandLineW());
    GetCurrentDirectoryW(32768, folder);
    writeLine(out, folder);
    writeNumber(out, GetACP());
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments != NULL && i < count; ++i) {
        HANDLE file = CreateFileW(arguments[i], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                  0, NULL);
        writeLine(out, file != INVALID_HANDLE_VALUE ? L"opened" : L"not opened");
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    CloseHandle(out);
    return MoveFileExW(part, record, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
