#include "Platform/Qt/LocalRequestServer.hpp"

#include <QFile>
#include <QLocalSocket>

#include <algorithm>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kCarriedOut[] = "ok\n";

// The socket's folder is private, but whoever is on the other end is what decides, not where the file lies.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == geteuid();
}

QString nameOf(const std::filesystem::path& socketFile) {
    return QFile::decodeName(socketFile.c_str());
}

void drop(QLocalSocket* connection) {
    connection->abort();
    connection->deleteLater();
}

int millisecondsUntil(Clock::time_point deadline) {
    return static_cast<int>(
        std::max<Clock::rep>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

}  // namespace

std::unique_ptr<LocalRequestServer> LocalRequestServer::listen(const std::filesystem::path& socketFile,
                                                               Handler handler, std::string& whyNot) {
    std::unique_ptr<LocalRequestServer> server(new LocalRequestServer(std::move(handler)));
    QLocalServer::removeServer(nameOf(socketFile));
    if (!server->server_.listen(nameOf(socketFile))) {
        whyNot = server->server_.errorString().toStdString();
        return nullptr;
    }
    return server;
}

LocalRequestServer::LocalRequestServer(Handler handler) : handler_(std::move(handler)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { accept(); });
}

LocalRequestServer::~LocalRequestServer() {
    server_.close();
}

void LocalRequestServer::accept() {
    while (QLocalSocket* connection = server_.nextPendingConnection()) {
        QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        if (!peerIsThisUser(*connection)) {
            drop(connection);
            continue;
        }
        QObject::connect(connection, &QLocalSocket::readyRead, connection, [this, connection] {
            if (!connection->canReadLine()) {
                if (connection->bytesAvailable() > static_cast<qint64>(kLongestRequest)) {
                    drop(connection);
                }
                return;
            }
            const QByteArray line = connection->readLine(kLongestRequest + 2);
            if (!line.endsWith('\n') ||
                !handler_(std::string_view(line.constData(), static_cast<std::size_t>(line.size() - 1)))) {
                drop(connection);
                return;
            }
            connection->write(kCarriedOut);
            connection->disconnectFromServer();
        });
    }
}

bool sendLocalRequest(const std::filesystem::path& socketFile, std::string_view request,
                      std::chrono::milliseconds within) {
    const Clock::time_point deadline = Clock::now() + within;
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(nameOf(socketFile));
        if (socket.waitForConnected(millisecondsUntil(deadline))) {
            socket.write(request.data(), static_cast<qint64>(request.size()));
            socket.write("\n");
            while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
                   socket.waitForReadyRead(millisecondsUntil(deadline))) {
            }
            return socket.canReadLine() && socket.readLine() == kCarriedOut;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace orv
