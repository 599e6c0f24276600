#include "Platform/X11/X11ProtocolRelay.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace orv::test {
namespace {

constexpr int kFirstTcpPort = 6000;
constexpr std::uint8_t kGrabServer = 36;
constexpr std::uint8_t kUngrabServer = 37;
constexpr std::uint8_t kReply = 1;
constexpr std::uint8_t kGenericEvent = 35;

std::uint16_t card16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                                 << 8);
}

std::uint32_t card32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(card16(bytes, at)) | static_cast<std::uint32_t>(card16(bytes, at + 2)) << 16;
}

std::size_t padded(std::size_t length) {
    return (length + 3) / 4 * 4;
}

bool sendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Reads the client's requests and the server's answers as whole messages, little-endian as the client sends them.
class ProtocolReader {
public:
    // Takes in what the client sent; each whole request is numbered as the server numbers it.
    void fromClient(const char* data, std::size_t size) {
        client_.append(data, size);
        for (;;) {
            if (!setupSent_) {
                if (client_.size() < 12) {
                    return;
                }
                const std::size_t length = 12 + padded(card16(client_, 6)) + padded(card16(client_, 8));
                if (client_.size() < length) {
                    return;
                }
                client_.erase(0, length);
                setupSent_ = true;
                continue;
            }
            if (client_.size() < 4) {
                return;
            }
            std::size_t length = std::size_t{card16(client_, 2)} * 4;
            if (length == 0) {
                // A big request: the length follows, counting itself.
                if (client_.size() < 8) {
                    return;
                }
                length = std::size_t{card32(client_, 4)} * 4;
            }
            if (client_.size() < length) {
                return;
            }
            const auto opcode = static_cast<std::uint8_t>(client_[0]);
            client_.erase(0, length);
            ++requests_;
            if (opcode == kGrabServer && !grab_) {
                grab_ = Grab{static_cast<std::uint16_t>(requests_), 0};
            } else if (opcode == kUngrabServer && grab_) {
                grabs_.push_back(grab_->answers);
                grab_.reset();
            }
        }
    }

    // Takes in what the server sent; each reply to a request made while grabbed counts. The number of replies in it.
    int fromServer(const char* data, std::size_t size) {
        int replies = 0;
        server_.append(data, size);
        for (;;) {
            if (!setupAnswered_) {
                if (server_.size() < 8 || server_.size() < 8 + std::size_t{card16(server_, 6)} * 4) {
                    return replies;
                }
                server_.erase(0, 8 + std::size_t{card16(server_, 6)} * 4);
                setupAnswered_ = true;
                continue;
            }
            if (server_.size() < 32) {
                return replies;
            }
            const auto type = static_cast<std::uint8_t>(server_[0] & 0x7f);
            const std::size_t length =
                32 + (type == kReply || type == kGenericEvent ? std::size_t{card32(server_, 4)} * 4 : 0);
            if (server_.size() < length) {
                return replies;
            }
            const std::uint16_t sequence = card16(server_, 2);
            server_.erase(0, length);
            replies += type == kReply ? 1 : 0;
            if (type == kReply && grab_ && static_cast<std::uint16_t>(sequence - grab_->sequence) != 0 &&
                static_cast<std::uint16_t>(sequence - grab_->sequence) < 0x8000) {
                ++grab_->answers;
            }
        }
    }

    const std::vector<int>& grabs() const { return grabs_; }

private:
    struct Grab {
        std::uint16_t sequence = 0;
        int answers = 0;
    };

    std::string client_;
    std::string server_;
    bool setupSent_ = false;
    bool setupAnswered_ = false;
    std::uint32_t requests_ = 0;
    std::optional<Grab> grab_;
    std::vector<int> grabs_;
};

}  // namespace

std::unique_ptr<X11ProtocolRelay> X11ProtocolRelay::start(const std::string& serverDisplayName) {
    const std::string serverSocket = "/tmp/.X11-unix/X" + serverDisplayName.substr(serverDisplayName.find(':') + 1);
    for (int display = 100; display < 200; ++display) {
        const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(kFirstTcpPort + display));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listening, 1) == 0) {
            return std::make_unique<X11ProtocolRelay>(listening, serverSocket, "127.0.0.1:" + std::to_string(display));
        }
        ::close(listening);
    }
    return nullptr;
}

X11ProtocolRelay::X11ProtocolRelay(int listening, std::string serverSocket, std::string displayName)
    : listening_(listening), serverSocket_(std::move(serverSocket)), displayName_(std::move(displayName)) {
    std::array<int, 2> stop{};
    if (::pipe2(stop.data(), O_CLOEXEC) == 0) {
        stopRead_ = stop[0];
        stopWrite_ = stop[1];
    }
    thread_ = std::thread([this] { relay(); });
}

X11ProtocolRelay::~X11ProtocolRelay() {
    if (thread_.joinable()) {
        const char stop = 0;
        (void)!::write(stopWrite_, &stop, 1);
        thread_.join();
    }
    for (const int descriptor : {listening_, stopWrite_, stopRead_}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

std::vector<int> X11ProtocolRelay::answersPerGrab() const {
    const std::lock_guard lock(mutex_);
    return answersPerGrab_;
}

void X11ProtocolRelay::keepWhatTheServerSends() {
    const std::lock_guard lock(mutex_);
    keeping_ = true;
}

int X11ProtocolRelay::repliesKept() const {
    const std::lock_guard lock(mutex_);
    return repliesKept_;
}

void X11ProtocolRelay::passWhatWasKept() {
    const std::lock_guard lock(mutex_);
    keeping_ = false;
    repliesKept_ = 0;
    if (client_ >= 0) {
        sendAll(client_, kept_.data(), kept_.size());
    }
    kept_.clear();
}

void X11ProtocolRelay::relay() {
    std::array<pollfd, 2> waiting{pollfd{listening_, POLLIN, 0}, pollfd{stopRead_, POLLIN, 0}};
    if (::poll(waiting.data(), waiting.size(), -1) <= 0 || (waiting[1].revents & POLLIN) != 0) {
        return;
    }
    const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, serverSocket_.c_str(), sizeof address.sun_path - 1);
    if (client < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        ::close(server);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        client_ = client;
    }
    ProtocolReader reader;
    std::array<char, 65536> buffer{};
    for (;;) {
        std::array<pollfd, 3> ready{pollfd{client, POLLIN, 0}, pollfd{server, POLLIN, 0}, pollfd{stopRead_, POLLIN, 0}};
        if (::poll(ready.data(), ready.size(), -1) <= 0 || (ready[2].revents & POLLIN) != 0) {
            break;
        }
        bool open = true;
        for (const int from : {client, server}) {
            const pollfd& which = from == client ? ready[0] : ready[1];
            if ((which.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            const ssize_t size = ::recv(from, buffer.data(), buffer.size(), 0);
            if (size <= 0) {
                open = false;
                break;
            }
            const auto count = static_cast<std::size_t>(size);
            // Read before it is passed on: the client hears the answer only once the count has it.
            const std::lock_guard lock(mutex_);
            int replies = 0;
            if (from == client) {
                reader.fromClient(buffer.data(), count);
            } else {
                replies = reader.fromServer(buffer.data(), count);
            }
            answersPerGrab_ = reader.grabs();
            if (from == server && keeping_) {
                kept_.append(buffer.data(), count);
                repliesKept_ += replies;
                continue;
            }
            if (!sendAll(from == client ? server : client, buffer.data(), count)) {
                open = false;
                break;
            }
        }
        if (!open) {
            break;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        client_ = -1;
    }
    ::close(client);
    ::close(server);
}

}  // namespace orv::test
