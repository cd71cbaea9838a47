#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace quorl {

// Command-line arguments are bytes, QCommandLineParser wants text. A byte that is not part of
// valid UTF-8 travels as the lone surrogate U+DC00 + byte, which no valid UTF-8 decodes to, so
// every argument, a code page 932 file name included, comes back byte for byte.
QString argumentText(std::string_view bytes);
std::string argumentBytes(const QString& text);

QStringList argumentTexts(const std::vector<std::string>& arguments);

}  // namespace quorl
