#include "platform/ioerror.h"

#include <cerrno>

namespace quorl {

IoError IoError::readPastEnd() {
    return IoError("ファイルの末尾以降を読み込みました");
}

IoError IoError::notFound() {
    return IoError("ファイルが見つかりません");
}

IoError IoError::accessDenied() {
    return IoError("ファイルへのアクセスが拒否されました");
}

IoError IoError::diskFull() {
    return IoError("ディスクがいっぱいです");
}

IoError IoError::numbered(int error) {
    return IoError("I/O エラー (" + std::to_string(error) + ")");
}

IoError IoError::fromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return notFound();
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return accessDenied();
        case ENOSPC:
            return diskFull();
        default:
            return fromSystemErrno(error);
    }
}

IoError IoError::folderNotPrivate(const std::string& folder) {
    return IoError(folder + " は、自分だけのフォルダではありません");
}

IoError IoError::nameSourceChanged() {
    return IoError(
        "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、"
        "見えている名前だけを保存できます。");
}

IoError IoError::nameRestOntoItself() {
    return IoError(
        "このフォルダには新しいファイルを作れないので、"
        "長い作者の名前のステージは、読み込んだファイルそのものには保存できません。"
        "別のフォルダに保存するか、名前の末尾の「…」を消して、"
        "見えている名前だけを保存してください。");
}

}  // namespace quorl
