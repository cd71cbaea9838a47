#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "app/userdialogs.h"

namespace quorl {

// Answers the window's questions from a script and records what was asked.
class ScriptedDialogs : public UserDialogs {
  public:
    std::deque<bool> answers;                  // for askYesNo; an empty script is a failure
    std::deque<std::optional<QString>> files;  // for openFile and saveFile
    std::vector<QString> questions;
    std::vector<FileDialogSpec> fileDialogs;
    std::vector<QString> errors;

    bool askYesNo(const QString& question) override {
        questions.push_back(question);
        if (answers.empty()) throw std::logic_error("unexpected question");
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> openFile(const FileDialogSpec& spec) override { return nextFile(spec); }
    std::optional<QString> saveFile(const FileDialogSpec& spec) override { return nextFile(spec); }
    void showError(const QString& message) override { errors.push_back(message); }

  private:
    std::optional<QString> nextFile(const FileDialogSpec& spec) {
        fileDialogs.push_back(spec);
        if (files.empty()) throw std::logic_error("unexpected file dialog");
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

}  // namespace quorl
