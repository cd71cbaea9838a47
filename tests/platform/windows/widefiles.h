#pragma once

#include <windows.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/widetext.h"

namespace quorl {

// A fresh folder of the test's own, as a path with '/' in UTF-8, the editor's form.
class WideScratch {
  public:
    WideScratch() : mPath(mDir.path().toStdString() + "/") {}
    const std::string& path() const { return mPath; }

  private:
    QTemporaryDir mDir;
    std::string mPath;
};

// The file's bytes, read by its UTF-16 name; empty where it is not there.
inline std::string wideFileBytes(const std::string& path) {
    const HANDLE file = ::CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(1 << 16, '\0');
    DWORD got = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    ::CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

inline void writeWideFile(const std::string& path, const std::string& bytes) {
    const HANDLE file =
        ::CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// The names in the folder, by Windows' own listing.
inline std::vector<std::string> wideNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

// Sets an environment variable (nullptr: removes it) for one scope, in UTF-8, as the C runtime's
// wide copy of the environment holds it; the old value comes back at the end.
class ScopedWideEnv {
  public:
    ScopedWideEnv(const char* name, const char* value) : mName(toWide(name)) {
        if (const wchar_t* old = ::_wgetenv(mName.c_str())) mOld = old;
        ::_wputenv_s(mName.c_str(), value != nullptr ? toWide(value).c_str() : L"");
    }
    ~ScopedWideEnv() { ::_wputenv_s(mName.c_str(), mOld ? mOld->c_str() : L""); }
    ScopedWideEnv(const ScopedWideEnv&) = delete;
    ScopedWideEnv& operator=(const ScopedWideEnv&) = delete;

  private:
    std::wstring mName;
    std::optional<std::wstring> mOld;
};

}  // namespace quorl
