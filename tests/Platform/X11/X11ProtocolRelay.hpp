#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv::test {

// Passes one client's connection on to a test's X server and reads the protocol on its way, for what the server alone
// sees: how many answers the client waited for while it had the server grabbed, when every other client waits for it
// too. It can keep what the server sends back for a while, as a busy machine keeps a client from reading it, so that
// it reaches the client together with what the server sends later. Listens on the loopback address; the client opens
// `displayName()`.
class X11ProtocolRelay {
public:
    // None when no display number on the loopback address is free.
    static std::unique_ptr<X11ProtocolRelay> start(const std::string& serverDisplayName);
    X11ProtocolRelay(int listening, std::string serverSocket, std::string displayName);
    X11ProtocolRelay(const X11ProtocolRelay&) = delete;
    X11ProtocolRelay& operator=(const X11ProtocolRelay&) = delete;
    ~X11ProtocolRelay();

    const std::string& displayName() const { return displayName_; }
    // For each GrabServer to its UngrabServer so far, the replies the server sent to requests made in between. Complete
    // up to the client's last round trip.
    std::vector<int> answersPerGrab() const;
    // From now on what the server sends the client is kept here.
    void keepWhatTheServerSends();
    // The replies kept so far.
    int repliesKept() const;
    // Sends the client all that was kept, at once, and keeps nothing more.
    void passWhatWasKept();

private:
    void relay();

    int listening_ = -1;
    int stopWrite_ = -1;
    int stopRead_ = -1;
    std::string serverSocket_;
    std::string displayName_;
    mutable std::mutex mutex_;
    std::vector<int> answersPerGrab_;
    int client_ = -1;
    bool keeping_ = false;
    std::string kept_;
    int repliesKept_ = 0;
    std::thread thread_;
};

}  // namespace orv::test
