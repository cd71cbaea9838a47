#include "platform/processstarter.h"

#include <windows.h>

#include <string_view>

#include "platform/windows/widetext.h"

namespace quorl {
namespace {

// One argument as a Windows program's startup code splits its line again: quoted where it holds
// a blank or a quote, with the backslashes before a quote doubled.
void appendQuoted(std::string& line, const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
        line += argument;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');
    line += '"';
}

std::string lineOf(const ProcessCall& call) {
    if (!call.commandLine.empty()) return call.commandLine;
    std::string line;
    appendQuoted(line, call.program);
    for (const std::string& argument : call.arguments) {
        line += ' ';
        appendQuoted(line, argument);
    }
    return line;
}

std::wstring_view variableName(std::wstring_view entry) {
    // A leading '=' belongs to the name (Windows keeps "=C:=C:\..." entries).
    return entry.substr(0, entry.find(L'=', 1));
}

// The editor's environment with the call's entries in place of those of the same name, as the
// block CreateProcessW takes: entries ended by a 0 each, and a 0 after the last.
std::wstring environmentFor(const ProcessCall& call) {
    std::wstring block;
    wchar_t* own = ::GetEnvironmentStringsW();
    for (const wchar_t* entry = own; entry != nullptr && *entry != L'\0';
         entry += std::wstring_view(entry).size() + 1) {
        bool replaced = false;
        for (const std::string& given : call.environment) {
            replaced |= variableName(toWide(given)) == variableName(entry);
        }
        if (!replaced) block.append(entry).push_back(L'\0');
    }
    if (own != nullptr) ::FreeEnvironmentStringsW(own);
    for (const std::string& given : call.environment) block.append(toWide(given)).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

}  // namespace

void DetachedProcessStarter::startDetached(const ProcessCall& call) {
    // The program is named apart from its line, so that nothing is searched for by the line's
    // first word; the line reaches the program exactly as it stands.
    std::wstring line = toWide(lineOf(call));
    const std::wstring program = toWide(call.program);
    const std::wstring folder = toWide(call.workingFolder);
    std::wstring environment = call.environment.empty() ? std::wstring() : environmentFor(call);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                         CREATE_UNICODE_ENVIRONMENT,
                         environment.empty() ? nullptr : environment.data(),
                         folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        // Not waited for: the handles are only let go.
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
}

}  // namespace quorl
