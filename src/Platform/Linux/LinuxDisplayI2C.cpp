#include "Platform/Linux/LinuxDisplayI2C.hpp"

#include "Platform/Linux/DrmConnectorMatch.hpp"

#include <algorithm>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace orv {
namespace {

class LinuxI2CChannel final : public DisplayI2CChannel {
public:
    explicit LinuxI2CChannel(int fd) : fd_(fd) {}
    ~LinuxI2CChannel() override { ::close(fd_); }
    LinuxI2CChannel(const LinuxI2CChannel&) = delete;
    LinuxI2CChannel& operator=(const LinuxI2CChannel&) = delete;

    // The sub-address leads the message on the wire.
    bool writeI2C(std::uint32_t chip, std::uint32_t dataAddress, std::span<const std::uint8_t> bytes) override {
        if (!address(chip)) {
            return false;
        }
        std::vector<std::uint8_t> message{static_cast<std::uint8_t>(dataAddress)};
        message.insert(message.end(), bytes.begin(), bytes.end());
        return ::write(fd_, message.data(), message.size()) == static_cast<ssize_t>(message.size());
    }

    // A DDC/CI reply is read without a sub-address.
    bool readI2C(std::uint32_t chip, std::uint32_t, std::span<std::uint8_t> buffer) override {
        std::ranges::fill(buffer, 0);
        return address(chip) && ::read(fd_, buffer.data(), buffer.size()) == static_cast<ssize_t>(buffer.size());
    }

private:
    bool address(std::uint32_t chip) { return ::ioctl(fd_, I2C_SLAVE, static_cast<unsigned long>(chip)) == 0; }

    int fd_;
};

}  // namespace

LinuxDisplayI2CChannels::LinuxDisplayI2CChannels(std::filesystem::path sysRoot, std::filesystem::path devRoot,
                                                 ConnectorOf connectorOf)
    : connectors_(sysRoot), connectorOf_(std::move(connectorOf)), devRoot_(std::move(devRoot)) {}

std::shared_ptr<DisplayI2CChannel> LinuxDisplayI2CChannels::channel(DisplayId display) {
    const auto device = busDevice(display);
    if (!device) {
        return nullptr;
    }
    const int fd = ::open(device->c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    return std::make_shared<LinuxI2CChannel>(fd);
}

std::optional<std::filesystem::path> LinuxDisplayI2CChannels::busDevice(DisplayId display) const {
    const auto connector = connectorOf_(display, connectors_);
    if (!connector || connector->isBuiltin || !connector->i2cBus) {
        return std::nullopt;
    }
    return devRoot_ / *connector->i2cBus;
}

std::optional<DrmConnector> LinuxDisplayI2CChannels::byConnectorId(DisplayId display, const DrmConnectors& connectors) {
    return connectorWithId(connectors.connected(), display);
}

}  // namespace orv
