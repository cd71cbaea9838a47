#include "tool/argumentbytes.h"

#include "stage/utf8.h"

namespace quorl {
namespace {

constexpr char16_t kByteEscape = 0xDC00;

bool isByteEscape(QChar c) {
    return c.unicode() >= kByteEscape + 0x80 && c.unicode() <= kByteEscape + 0xFF;
}

}  // namespace

QString argumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        std::size_t valid = 0;
        while (valid < bytes.size()) {
            const std::size_t length = utf8SequenceLength(bytes.substr(valid));
            if (length == 0) break;
            valid += length;
        }
        text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(valid));
        bytes.remove_prefix(valid);
        if (!bytes.empty()) {
            text += QChar(char16_t(kByteEscape + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::string argumentBytes(const QString& text) {
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isByteEscape(text[i])) continue;
        bytes += text.sliced(runStart, i - runStart).toStdString();
        if (i < text.size()) bytes += static_cast<char>(text[i].unicode() - kByteEscape);
        runStart = i + 1;
    }
    return bytes;
}

QStringList argumentTexts(const std::vector<std::string>& arguments) {
    QStringList texts;
    for (const std::string& argument : arguments) texts << argumentText(argument);
    return texts;
}

}  // namespace quorl
