#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace orv {

// Qt's messages about its platform plugins, held back while the application opens its platform: Qt tries
// the platforms of its list in turn and says why each one failed, although a later one may open. The
// program says in one line of its own what it runs on instead. One at a time per process, on the main
// thread, around the application object's construction.
class HeldPlatformMessages {
public:
    HeldPlatformMessages();
    // Drops whatever is still held.
    ~HeldPlatformMessages();
    HeldPlatformMessages(const HeldPlatformMessages&) = delete;
    HeldPlatformMessages& operator=(const HeldPlatformMessages&) = delete;

    // The text of the first message held; empty when there is none.
    std::string first() const;
    // Passes what was held on as Qt would have printed it, and holds nothing more.
    void release();

private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void stopHolding();

    QtMessageHandler previous_;
    std::vector<Message> held_;
};

}  // namespace orv
