#include "stage/ioerror.h"

#include <cerrno>

namespace quorl {

IoError IoError::readPastEnd() {
    return IoError("ファイルの末尾以降を読み込みました");
}

IoError IoError::nameSourceChanged() {
    return IoError(
        "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、"
        "見えている名前だけを保存できます。");
}

IoError IoError::fromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return IoError("ファイルが見つかりません");
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return IoError("ファイルへのアクセスが拒否されました");
        case ENOSPC:
        case EDQUOT:
            return IoError("ディスクがいっぱいです");
        default:
            return IoError("I/O エラー (" + std::to_string(error) + ")");
    }
}

}  // namespace quorl
