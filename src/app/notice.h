#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/usermessage.h"

namespace quorl {

// Something the editor says outside its window's own dialogs: an option refused, a hand-over or
// the listening that failed, the game's folder remembered or forgotten. Its text is Japanese, as
// every interface text is, in the context "quorl::Notice": `line` is its English, as the output
// carries it; `shown` the text in the interface's language, for where the output is seen by no one.
struct Notice {
    QString line;
    QString shown;

    bool operator==(const Notice&) const = default;
};

// The notice of `text` (marked with QT_TRANSLATE_NOOP("quorl::Notice", ...)) with %1, %2 ... put
// in from `arguments` (at most two).
Notice noticeOf(const char* text, const QStringList& arguments = {});

// Said as the editor says it: a problem on standard error after "quorl-editor: ".
void tellUser(const Notice& notice, MessageKind kind = MessageKind::problem);

}  // namespace quorl
