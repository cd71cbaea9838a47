#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "app/dialogs/userdialogs.h"

namespace quorl {

// Answers the window's questions from a script and records what was asked.
class ScriptedDialogs : public UserDialogs {
  public:
    std::deque<bool> answers;                  // for askYesNo; an empty script is a failure
    std::deque<std::optional<QString>> files;  // for openFile and saveFile
    std::vector<QString> questions;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<QString> errors;
    std::vector<QString> notes;
    std::vector<QString> abouts;  // the line under each question or error that has one

    bool askYesNo(const QString& question) override {
        questions.push_back(question);
        if (answers.empty()) throw std::logic_error("unexpected question");
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> openFile(const FileDialogRequest& request) override {
        return nextFile(request);
    }
    std::optional<QString> saveFile(const FileDialogRequest& request) override {
        return nextFile(request);
    }
    void showError(const QString& message) override { errors.push_back(message); }
    void showNote(const QString& message) override { notes.push_back(message); }
    Reply askYesNoOrLaterAbout(const QString& question, const QString& about) override {
        abouts.push_back(about);
        return askYesNoOrLater(question);
    }
    void showErrorAbout(const QString& message, const QString& about) override {
        abouts.push_back(about);
        showError(message);
    }

  private:
    std::optional<QString> nextFile(const FileDialogRequest& request) {
        fileDialogs.push_back(request);
        if (files.empty()) throw std::logic_error("unexpected file dialog");
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

}  // namespace quorl
