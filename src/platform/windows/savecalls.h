#pragma once

#include <windows.h>

#include <functional>

#include "platform/atomicwrite.h"

namespace quorl {

// A save here makes, fills and flushes its temporary file and puts it in place through these.
//
// The temporary file is shared with no one while it is open, so the cleanup of another save
// cannot remove it then; it is closed before it is put in place. An existing file is replaced by
// ReplaceFileW, which keeps the old file's attributes and permissions, with a backup name of the
// save's own, so that a replacement that fails half-way can give the old file its name back; a
// new one is moved in place with write-through. A read-only file is access denied. Links and
// ownership have no rules of their own here: the folder's and the file's permissions decide, and
// nothing is ever written in place.
struct SaveCalls {
    std::function<HANDLE(const wchar_t* path)> create;  // a new file only, shared with no one
    std::function<BOOL(HANDLE file, const void* data, DWORD size, DWORD* written)> write;
    std::function<BOOL(HANDLE file)> flush;
    std::function<BOOL(const wchar_t* replaced, const wchar_t* replacement, const wchar_t* backup)>
        replace;
    std::function<BOOL(const wchar_t* from, const wchar_t* to)> move;
};

}  // namespace quorl
