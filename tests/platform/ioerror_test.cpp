#include "platform/ioerror.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quorl {
namespace {

// The window says each error in Japanese and translates it; quorl-stage says it in English.
TEST(IoError, SaysEachErrorInJapaneseAndInEnglish) {
    struct Row {
        const char* name;
        IoError error;
        const char* japanese;
        const char* english;
    };
    const Row rows[] = {
        {"past the end", IoError::readPastEnd(), "ファイルの末尾以降を読み込みました",
         "read past the end of the file"},
        {"not found", IoError::fromErrno(ENOENT), "ファイルが見つかりません",
         "no such file or folder"},
        {"denied", IoError::fromErrno(EACCES), "ファイルへのアクセスが拒否されました",
         "access denied"},
        {"full", IoError::fromErrno(ENOSPC), "ディスクがいっぱいです", "the disk is full"},
        {"a changed name source", IoError::nameSourceChanged(),
         "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、"
         "見えている名前だけを保存できます。",
         "the file changed while the rest of its author name was read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.error.what(), row.japanese);
        EXPECT_EQ(row.error.english(), row.english);
    }
}

}  // namespace
}  // namespace quorl
