#include "Platform/Qt/QtApplicationProcess.hpp"

#include "Support/AppIdentity.hpp"

#include <QCoreApplication>
#include <QMetaObject>

namespace orv {

std::optional<std::string> QtApplicationProcess::bundleIdentifier() const {
    return std::string(kBundleIdentifier);
}

std::filesystem::path QtApplicationProcess::bundlePath() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::filesystem::path QtApplicationProcess::executablePath() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::vector<std::string> QtApplicationProcess::launchArguments() const {
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype index = 1; index < all.size(); ++index) {
        arguments.push_back(all[index].toStdString());
    }
    return arguments;
}

ProcessId QtApplicationProcess::processIdentifier() const {
    return static_cast<ProcessId>(QCoreApplication::applicationPid());
}

void QtApplicationProcess::terminate() {
    // After the current turn, so the caller finishes what it was doing.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace orv
