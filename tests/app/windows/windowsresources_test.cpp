#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <filesystem>
#include <string>
#include <vector>

namespace quorl {
namespace {

// A program built beside the tests: bin/ next to tests/.
std::wstring programPath(const wchar_t* name = L"quorl-editor.exe") {
    std::vector<wchar_t> own(32768);
    const DWORD length = GetModuleFileNameW(nullptr, own.data(), static_cast<DWORD>(own.size()));
    const std::filesystem::path tests = std::filesystem::path(std::wstring(own.data(), length));
    return (tests.parent_path().parent_path() / L"bin" / name).wstring();
}

struct Module {
    explicit Module(const wchar_t* name = L"quorl-editor.exe") : path(programPath(name)) {}
    std::wstring path;
    HMODULE handle = LoadLibraryExW(path.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ~Module() {
        if (handle != nullptr) FreeLibrary(handle);
    }
};

std::string resourceText(HMODULE module, LPCWSTR type, LPCWSTR name) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return {};
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(bytes, SizeofResource(module, found));
}

TEST(WindowsResources, TheEditorCarriesItsIconManifestAndVersion) {
    const Module editor;
    ASSERT_NE(editor.handle, nullptr) << "cannot open the editor's executable";
    EXPECT_NE(FindResourceW(editor.handle, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
    // The one manifest Windows reads at start: the program's own, aware of each monitor's DPI.
    const std::string manifest = resourceText(editor.handle, RT_MANIFEST, MAKEINTRESOURCEW(1));
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos) << manifest;

    const std::wstring& path = editor.path;
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    const auto value = [&](const wchar_t* key) {
        wchar_t* text = nullptr;
        UINT length = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\041104B0\\") + key;
        if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &length)) {
            return QString();
        }
        return QString::fromWCharArray(text).left(static_cast<int>(length)).remove(QChar(0));
    };
    EXPECT_EQ(value(L"FileVersion"), QStringLiteral(QUORL_VERSION));
    EXPECT_EQ(value(L"OriginalFilename"), QStringLiteral("quorl-editor.exe"));
}

// Both programs take paths past 259 characters where Windows allows them.
TEST(WindowsResources, EachProgramDeclaresItselfAwareOfLongPaths) {
    for (const wchar_t* name : {L"quorl-editor.exe", L"quorl-stage.exe"}) {
        SCOPED_TRACE(QString::fromWCharArray(name).toStdString());
        const Module program(name);
        ASSERT_NE(program.handle, nullptr) << "cannot open the executable";
        const std::string manifest = resourceText(program.handle, RT_MANIFEST, MAKEINTRESOURCEW(1));
        EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                                "WindowsSettings\">true</longPathAware>"),
                  std::string::npos)
            << manifest;
    }
}

// A static Qt has no translations folder: the editor's resources hold Qt's Japanese texts, and
// its qt.conf resource points Qt's translations path at them, where the editor loads them from.
TEST(WindowsResources, QtsJapaneseTextsComeFromTheProgramItself) {
    QTranslator translation;
    ASSERT_TRUE(translation.load(QLocale(QLocale::Japanese, QLocale::Japan),
                                 QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    QCoreApplication::installTranslator(&translation);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
    QCoreApplication::removeTranslator(&translation);
}

}  // namespace
}  // namespace quorl
