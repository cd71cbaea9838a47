#include "platform/ioerror.h"

namespace quorl {

IoError IoError::readPastEnd() {
    return IoError("ファイルの末尾以降を読み込みました");
}

IoError IoError::folderNotPrivate(const std::string& folder) {
    return IoError(folder + " は、自分だけのフォルダではありません");
}

IoError IoError::nameSourceChanged() {
    return IoError(
        "作者の名前の続きを読むファイルが、読み込んだ後で変わりました。名前の末尾の「…」を消すと、"
        "見えている名前だけを保存できます。");
}

}  // namespace quorl
