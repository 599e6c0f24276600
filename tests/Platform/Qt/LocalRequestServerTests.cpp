#include "Platform/Qt/LocalRequestServer.hpp"
#include "Platform/Qt/CoreApplication.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {
namespace {

using namespace std::chrono_literals;

class LocalRequestServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureCoreApplication(); }

    void listen() {
        std::string whyNot;
        server_ = LocalRequestServer::listen(socketFile(), [this](std::string_view request) {
            received_.emplace_back(request);
            return request == "reopen";
        }, whyNot);
        ASSERT_NE(server_, nullptr) << whyNot;
    }

    // Sends from another thread, as another process would, while this one runs the server's event loop.
    static bool send(const std::filesystem::path& socketFile, std::string request, std::chrono::milliseconds within,
                     const std::function<void()>& meanwhile = {}) {
        auto sent = std::async(std::launch::async, [&] { return sendLocalRequest(socketFile, request, within); });
        if (meanwhile) {
            meanwhile();
        }
        while (sent.wait_for(5ms) != std::future_status::ready) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return sent.get();
    }

    std::filesystem::path socketFile() const { return folder_.path() / "instance.socket"; }

    TemporaryFolder folder_;
    std::unique_ptr<LocalRequestServer> server_;
    std::vector<std::string> received_;
};

TEST_F(LocalRequestServerTest, TheSenderLearnsWhetherItsRequestWasCarriedOut) {
    ASSERT_NO_FATAL_FAILURE(listen());
    const struct {
        std::string request;
        bool carriedOut;
        std::vector<std::string> received;
    } cases[] = {
        {"reopen", true, {"reopen"}},
        {"unknown", false, {"unknown"}},
        {std::string(LocalRequestServer::kLongestRequest + 1, 'a'), false, {}},
    };
    for (const auto& c : cases) {
        received_.clear();
        EXPECT_EQ(send(socketFile(), c.request, 5s), c.carriedOut) << c.request;
        EXPECT_EQ(received_, c.received) << c.request;
    }
}

TEST_F(LocalRequestServerTest, NobodyListeningIsNotTakenForAnAnswer) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(send(socketFile(), "reopen", 300ms));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
}

// The first copy may still be starting when a second one knocks.
TEST_F(LocalRequestServerTest, TheSenderWaitsForAServerThatIsStillStarting) {
    EXPECT_TRUE(send(socketFile(), "reopen", 5s, [this] {
        std::this_thread::sleep_for(300ms);
        listen();
    }));
    EXPECT_EQ(received_, std::vector<std::string>{"reopen"});
}

// A copy that crashed leaves its socket file behind, with nobody on it.
TEST_F(LocalRequestServerTest, ASocketFileLeftBehindIsReplaced) {
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketFile().c_str());
    ASSERT_EQ(bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(stale);

    ASSERT_NO_FATAL_FAILURE(listen());
    EXPECT_TRUE(send(socketFile(), "reopen", 5s));
}

}  // namespace
}  // namespace orv
