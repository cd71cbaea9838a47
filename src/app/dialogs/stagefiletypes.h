#pragma once

#include <QFileIconProvider>
#include <QObject>

namespace quorl {

// Names and icons for the file dialogs' lists, from each entry's name alone. Qt's own provider
// reads every file to guess its type, which makes a pack of thousands of stages slow to list and
// still leaves the type unknown; this one reads nothing, so a dialog reads only the file it
// previews. Entries are named in the application's language: stage and replay files, folders,
// and any other file by its extension.
class StageFileTypes : public QObject, public QFileIconProvider {
  public:
    explicit StageFileTypes(QObject* parent = nullptr);

    QString type(const QFileInfo& info) const override;
    QIcon icon(const QFileInfo& info) const override;
    using QFileIconProvider::icon;

    // The type name of a file of this name (no folder).
    static QString typeOfName(const QString& fileName);
    static QString folderType();

  private:
    // Made once on the window's thread; the dialog's background lister only copies them.
    QIcon mFileIcon;
    QIcon mFolderIcon;
};

}  // namespace quorl
