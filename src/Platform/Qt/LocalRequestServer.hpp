#pragma once

#include <QLocalServer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orv {

// One-line requests from other processes of this user over a local socket, the way a later copy of the
// program reaches the one already running. A peer of another user is turned away before anything it sends
// is read, and a line longer than any request is refused. Main thread, once the application object exists.
class LocalRequestServer {
public:
    // Carries a request out; false refuses it.
    using Handler = std::function<bool(std::string_view request)>;

    // Requests longer than this are refused.
    static constexpr std::size_t kLongestRequest = 64;

    // Listens at the socket file, replacing one left by a server that has ended: the caller makes sure no
    // other is running. None, with the reason, when it cannot listen.
    static std::unique_ptr<LocalRequestServer> listen(const std::filesystem::path& socketFile, Handler handler,
                                                      std::string& whyNot);

    ~LocalRequestServer();
    LocalRequestServer(const LocalRequestServer&) = delete;
    LocalRequestServer& operator=(const LocalRequestServer&) = delete;

private:
    explicit LocalRequestServer(Handler handler);
    void accept();

    Handler handler_;
    QLocalServer server_;
};

// Hands one request line to the server at the socket file and waits until it has been carried out, trying
// again while nobody listens there yet (a copy that is still starting), until `within` has passed. Whether
// the server carried it out.
bool sendLocalRequest(const std::filesystem::path& socketFile, std::string_view request,
                      std::chrono::milliseconds within);

}  // namespace orv
