#include "platform/ioerror.h"

#include <cerrno>

namespace quorl {

IoError IoError::readPastEnd() {
    return IoError("ファイルの末尾以降を読み込みました", "read past the end of the file");
}

IoError IoError::notFound() {
    return IoError("ファイルが見つかりません", "no such file or folder");
}

IoError IoError::accessDenied() {
    return IoError("ファイルへのアクセスが拒否されました", "access denied");
}

IoError IoError::diskFull() {
    return IoError("ディスクがいっぱいです", "the disk is full");
}

IoError IoError::numbered(int error) {
    return IoError("I/O エラー (" + std::to_string(error) + ")", errnoName(error));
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
    return IoError(folder + " は、自分だけのフォルダではありません",
                   folder + " is not a folder of the user's alone");
}

IoError IoError::nameSourceChanged() {
    return IoError(
        "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、"
        "見えている名前だけを保存できます。",
        "the file changed while the rest of its author name was read");
}

IoError IoError::nameRestOntoItself() {
    return IoError(
        "このフォルダには新しいファイルを作れないので、"
        "長い作者の名前のステージは、読み込んだファイルそのものには保存できません。"
        "別のフォルダに保存するか、名前の末尾の「…」を消して、"
        "見えている名前だけを保存してください。",
        "this folder takes no new file, so a stage with a long author name cannot be saved over "
        "the very file it was loaded from");
}

}  // namespace quorl
