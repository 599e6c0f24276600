#include "Platform/Qt/WatchedProgram.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <unistd.h>

#include <memory>
#include <utility>

namespace orv {

void startWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::function<void(std::optional<int> exitStatus)> ended) {
    QStringList argv;
    for (const std::string& argument : arguments) {
        argv.append(QString::fromStdString(argument));
    }
    // Never given a parent nor deleted while it runs: deleting a running QProcess kills the program, which may be
    // the file manager the user is looking at.
    auto* process = new QProcess;
    process->setProgram(QString::fromStdString(program));
    process->setArguments(argv);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { ::setsid(); });
    auto tell = std::make_shared<std::function<void(std::optional<int>)>>(std::move(ended));
    // QProcess may report a program it cannot find before start() returns.
    const auto report = [process, tell](std::optional<int> exitStatus) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [tell, exitStatus] { (*tell)(exitStatus); }, Qt::QueuedConnection);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [report](int exitCode, QProcess::ExitStatus status) {
        report(status == QProcess::NormalExit ? std::optional(exitCode) : std::nullopt);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
        // Any other error comes with the program's end, which finished() reports.
        if (error == QProcess::FailedToStart) {
            report(std::nullopt);
        }
    });
    process->start();
}

}  // namespace orv
