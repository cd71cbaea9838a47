#include "app/namebox.h"

#include <algorithm>
#include <string_view>

#include "stage/cp932.h"

namespace quorl {

QString nameBoxText(const std::string& cp932Name) {
    // A code page 932 character takes one or two bytes and decodes to one UTF-16 unit, so these
    // bytes hold one character more than the box shows, whatever else they hold.
    const auto decoded = std::min(cp932Name.size(), std::size_t(2 * kNameBoxLength + 2));
    QString text =
        QString::fromStdString(decodeCp932(std::string_view(cp932Name).substr(0, decoded)));
    if (text.size() <= kNameBoxLength) return text;
    text.truncate(kNameBoxLength);
    return text + QChar(0x2026);  // "…"
}

}  // namespace quorl
