#include "App/Desktop/HeldPlatformMessages.hpp"

namespace orv {
namespace {

HeldPlatformMessages* holding = nullptr;

}  // namespace

HeldPlatformMessages::HeldPlatformMessages() : previous_(qInstallMessageHandler(&HeldPlatformMessages::hold)) {
    holding = this;
}

HeldPlatformMessages::~HeldPlatformMessages() {
    stopHolding();
}

void HeldPlatformMessages::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QByteArray category(context.category != nullptr ? context.category : "");
    if (category.startsWith("qt.qpa")) {
        holding->held_.push_back({type, category, text});
    } else {
        holding->previous_(type, context, text);
    }
}

std::string HeldPlatformMessages::first() const {
    return held_.empty() ? std::string() : held_.front().text.toStdString();
}

void HeldPlatformMessages::release() {
    stopHolding();
    for (const Message& message : held_) {
        previous_(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    }
    held_.clear();
}

void HeldPlatformMessages::stopHolding() {
    if (holding == this) {
        qInstallMessageHandler(previous_);
        holding = nullptr;
    }
}

}  // namespace orv
