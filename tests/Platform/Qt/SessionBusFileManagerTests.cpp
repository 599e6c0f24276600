// The file manager request on a private session bus, with the test playing the file manager where one is on
// the bus.

#include "App/X11/SessionBus.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/Qt/CoreApplication.hpp"
#include "Platform/Qt/SessionBusFileManager.hpp"
#include "SkipOrFail.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orv {
namespace {

using test::SessionBus;

constexpr const char* kService = "org.freedesktop.FileManager1";
constexpr const char* kItem = "file:///home/ann/.config/orvelandis/com.orvelandis.menubar.json";

// A file manager as the bus reaches it: it records each call and answers it, or refuses it with an error.
class FakeFileManager final : public QDBusVirtualObject {
public:
    explicit FakeFileManager(bool refuses) : refuses_(refuses) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        calls.push_back(message);
        connection.send(refuses_ ? message.createErrorReply(QDBusError::Failed, QStringLiteral("cannot show"))
                                 : message.createReply());
        return true;
    }

    std::vector<QDBusMessage> calls;

private:
    bool refuses_;
};

enum class Bus { withFileManager, withRefusingFileManager, withoutFileManager, none };

struct RequestCase {
    const char* name;
    Bus bus;
    bool programGoesFirst;
    bool unanswered;

    friend void PrintTo(const RequestCase& example, std::ostream* stream) { *stream << example.name; }
};

class SessionBusFileManagerTest : public ::testing::TestWithParam<RequestCase> {
protected:
    static void SetUpTestSuite() { test::ensureCoreApplication(); }

    void TearDown() override {
        for (const QString& name : connectionNames_) {
            QDBusConnection::disconnectFromBus(name);
        }
    }

    // A connection of the program's, or of the file manager's, to the bus at that address.
    QDBusConnection connect(const std::string& address, const char* role) {
        const QString name = QStringLiteral("%1-%2").arg(QString::fromUtf8(role)).arg(connectionNames_.size());
        connectionNames_.push_back(name);
        return QDBusConnection::connectToBus(QString::fromStdString(address), name);
    }

    // Spins the event loop until the condition holds or the time passes.
    static bool processEventsUntil(const std::function<bool()>& condition, int milliseconds = 2000) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return condition();
    }
    static void processEventsFor(int milliseconds) {
        processEventsUntil([] { return false; }, milliseconds);
    }

private:
    std::vector<QString> connectionNames_;
};

TEST_P(SessionBusFileManagerTest, AsksTheFileManagerAndTellsWhenNoneTookTheRequest) {
    const RequestCase& example = GetParam();
    // No service files of this machine's, so the bus starts no real file manager.
    const TemporaryFolder dataFolder;
    std::optional<SessionBus> bus;
    std::string address = "unix:path=" + (dataFolder.path() / "no-bus").string();
    if (example.bus != Bus::none) {
        std::string whyNot;
        std::optional<SessionBus> started = SessionBus::start(
            {{"XDG_DATA_HOME", dataFolder.path().string()}, {"XDG_DATA_DIRS", dataFolder.path().string()}}, whyNot);
        if (!started) {
            ORV_SKIP_OR_FAIL("no private session bus: " << whyNot);
        }
        bus.emplace(std::move(*started));
        address = bus->address();
    }
    std::optional<FakeFileManager> fileManager;
    if (example.bus == Bus::withFileManager || example.bus == Bus::withRefusingFileManager) {
        fileManager.emplace(example.bus == Bus::withRefusingFileManager);
        QDBusConnection connection = connect(address, "file-manager");
        ASSERT_TRUE(connection.registerService(QString::fromUtf8(kService)));
        ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &*fileManager));
    }
    auto program = std::make_unique<SessionBusFileManager>(connect(address, "program"));

    bool unanswered = false;
    program->showItems({kItem}, [&] { unanswered = true; });
    EXPECT_FALSE(unanswered) << "told before the request had gone out";
    if (example.programGoesFirst) {
        program.reset();
    }
    if (example.unanswered) {
        EXPECT_TRUE(processEventsUntil([&] { return unanswered; })) << "never told";
    } else {
        if (fileManager) {
            processEventsUntil([&] { return !fileManager->calls.empty(); });
        }
        // The reply, or the lack of one, has its turns to arrive.
        processEventsFor(200);
        EXPECT_FALSE(unanswered);
    }

    if (fileManager) {
        ASSERT_EQ(fileManager->calls.size(), 1U);
        const QDBusMessage& call = fileManager->calls.front();
        EXPECT_EQ(call.interface(), QString::fromUtf8(kService));
        EXPECT_EQ(call.member(), QStringLiteral("ShowItems"));
        EXPECT_EQ(call.signature(), QStringLiteral("ass"));
        ASSERT_EQ(call.arguments().size(), 2);
        EXPECT_EQ(call.arguments().at(0).toStringList(), QStringList{QString::fromUtf8(kItem)});
        EXPECT_EQ(call.arguments().at(1).toString(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buses, SessionBusFileManagerTest,
    ::testing::Values(RequestCase{"FileManagerOnTheBus", Bus::withFileManager, false, false},
                      RequestCase{"FileManagerRefusing", Bus::withRefusingFileManager, false, true},
                      RequestCase{"NoFileManagerOnTheBus", Bus::withoutFileManager, false, true},
                      RequestCase{"NoSessionBus", Bus::none, false, true},
                      RequestCase{"NoSessionBusOnceTheProgramLetItGo", Bus::none, true, false}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
