#include "Platform/Qt/DetachedProgram.hpp"

#include <QProcess>
#include <QStringList>

namespace orv {

bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList argv;
    for (const std::string& argument : arguments) {
        argv.append(QString::fromStdString(argument));
    }
    return QProcess::startDetached(QString::fromStdString(program), argv);
}

}  // namespace orv
