#include "game/processstarter.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace quorl {

void DetachedProcessStarter::startDetached(const std::string& program,
                                           const std::vector<std::string>& arguments) {
    QStringList qtArguments;
    for (const std::string& argument : arguments) {
        qtArguments << QFile::decodeName(argument.c_str());
    }
    static_cast<void>(QProcess::startDetached(QFile::decodeName(program.c_str()), qtArguments));
}

}  // namespace quorl
