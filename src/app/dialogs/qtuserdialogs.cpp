#include "app/dialogs/qtuserdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>

#include "app/apptitle.h"
#include "app/dialogs/filecolumns.h"
#include "app/dialogs/stagefiletypes.h"
#include "app/dialogs/stagepreview.h"
#include "app/widgets/confirmbox.h"

namespace quorl {

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request,
                         QFileDialog::AcceptMode mode) {
    dialog.setWindowTitle(request.title);
    // Qt's own dialog: a desktop theme would otherwise swap in one that ignores these settings.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Before the dialog lists the preset folder, so that no file is read to name its type. The
    // list's model owns it: the model stops its background lister before its children go.
    QObject* lister = dialog.findChild<QFileSystemModel*>();
    dialog.setIconProvider(new StageFileTypes(lister ? lister : &dialog));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the editor asks its own question
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The list shows each filter by its name alone, without its patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(request.nameFilters);
    if (!request.activeNameFilter.isEmpty()) dialog.selectNameFilter(request.activeNameFilter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.presetPath);
    if (!request.history.isEmpty()) dialog.setHistory(request.history);
    localizeFileColumns(dialog);
}

namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    configureFileDialog(dialog, request, mode);
    // Every file the editor opens is a stage, or a replay of one.
    if (mode == QFileDialog::AcceptOpen) addStagePreview(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

bool QtUserDialogs::askYesNo(const QString& question) {
    return askYesNoOrLater(question) == Reply::yes;
}

Reply QtUserDialogs::askYesNoOrLater(const QString& question) {
    return askYesNoOrLaterAbout(question, {});
}

Reply QtUserDialogs::askYesNoOrLaterAbout(const QString& question, const QString& about) {
    ConfirmBox box(question, mParent);
    box.setInformativeText(about);
    return box.reply();
}

std::optional<QString> QtUserDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(mParent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(mParent, request, QFileDialog::AcceptSave);
}

void QtUserDialogs::showError(const QString& message) {
    showErrorAbout(message, {});
}

void QtUserDialogs::showNote(const QString& message) {
    QMessageBox box(QMessageBox::Information, applicationTitle(), message, QMessageBox::Ok,
                    mParent);
    box.exec();
}

void QtUserDialogs::showErrorAbout(const QString& message, const QString& about) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok, mParent);
    box.setInformativeText(about);
    box.exec();
}

}  // namespace quorl
