#include "app/dialogs/stagefiletypes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QStyle>

namespace quorl {
namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("quorl::StageFileTypes", text);
}

}  // namespace

StageFileTypes::StageFileTypes(QObject* parent)
    : QObject(parent),
      mFileIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
      mFolderIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon)) {
    setOptions(DontUseCustomDirectoryIcons);
}

QString StageFileTypes::typeOfName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1).toUpper();
    if (extension == QLatin1String("LVX"))
        return translated(QT_TRANSLATE_NOOP("quorl::StageFileTypes", "面ファイル"));
    if (extension == QLatin1String("DID"))
        return translated(QT_TRANSLATE_NOOP("quorl::StageFileTypes", "リプレイファイル"));
    if (extension.isEmpty()) {
        return translated(QT_TRANSLATE_NOOP("quorl::StageFileTypes", "ファイル"));
    }
    return translated(QT_TRANSLATE_NOOP("quorl::StageFileTypes", "%1 ファイル")).arg(extension);
}

// Qt's translations hold the word under the dialog's name.
QString StageFileTypes::folderType() {
    return QFileDialog::tr("Folder");
}

QString StageFileTypes::type(const QFileInfo& info) const {
    return info.isDir() ? folderType() : typeOfName(info.fileName());
}

QIcon StageFileTypes::icon(const QFileInfo& info) const {
    return info.isDir() ? mFolderIcon : mFileIcon;
}

}  // namespace quorl
