#include "Platform/Sim/SimDisplays.hpp"

#include <algorithm>
#include <utility>

namespace orv {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kChip = 0x37;
constexpr std::uint32_t kSubAddress = 0x51;
constexpr std::uint8_t kMonitorAddress = 0x6E;
constexpr std::uint8_t kHostReplyAddress = 0x50;
constexpr std::uint8_t kLuminance = 0x10;

std::uint8_t xorOf(std::uint8_t start, std::span<const std::uint8_t> bytes) {
    for (const auto byte : bytes) {
        start ^= byte;
    }
    return start;
}

// What a monitor says when it has nothing to say.
std::vector<std::uint8_t> nullMessage() {
    std::vector<std::uint8_t> reply{kMonitorAddress, 0x80};
    reply.push_back(xorOf(kHostReplyAddress, reply));
    return reply;
}

std::vector<std::uint8_t> getVcpReply(std::uint8_t code, const SimMonitorDdc& monitor) {
    const bool supported = code == kLuminance;
    const std::uint16_t maximum = supported ? monitor.luminanceMaximum : 0;
    const std::uint16_t current = supported ? monitor.luminance : 0;
    std::vector<std::uint8_t> reply{kMonitorAddress,
                                    0x88,
                                    0x02,
                                    static_cast<std::uint8_t>(supported ? 0x00 : 0x01),
                                    code,
                                    0x00,
                                    static_cast<std::uint8_t>(maximum >> 8),
                                    static_cast<std::uint8_t>(maximum & 0xFF),
                                    static_cast<std::uint8_t>(current >> 8),
                                    static_cast<std::uint8_t>(current & 0xFF)};
    reply.push_back(xorOf(kHostReplyAddress, reply));
    return reply;
}

SimDisplay monitor(DisplayId id, std::string name, SimDdcBehaviour behaviour, std::chrono::milliseconds replyTime) {
    SimDisplay display;
    display.screen.id = id;
    display.screen.localizedName = std::move(name);
    display.identity = {.uuid = std::nullopt, .vendor = 0x10AC, .model = 0xA000 + id, .serial = 1000 + id};
    display.ddc.emplace();
    display.ddc->behaviour = behaviour;
    display.ddc->luminance = 70;
    display.ddc->replyTime = replyTime;
    display.gamma = display.profileGamma = SimDisplays::linearProfile();
    display.modes = {{2560, 1440, 2560, 1440, 60.0}, {1920, 1080, 3840, 2160, 60.0}, {1920, 1080, 1920, 1080, 120.0}};
    display.currentMode = display.modes.front();
    return display;
}

}  // namespace

GammaTable SimDisplays::linearProfile() {
    constexpr int kSamples = 256;
    std::vector<float> ramp(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        ramp[i] = static_cast<float>(i) / (kSamples - 1);
    }
    return {ramp, ramp, ramp};
}

void SimDisplays::addUsualDesk() {
    SimDisplay panel;
    panel.screen = {.id = 1,
                    .localizedName = "Built-in Retina Display",
                    .isBuiltin = true,
                    .headroom = ScreenHeadroom{.potential = 2.0F, .present = 1.6F},
                    .bounds = {0, 0, 1512, 982}};
    panel.identity.uuid = "37D8832A-2D66-02CA-B9F7-8F30A301B230";
    panel.builtinBrightness = 0.8F;
    panel.modes = {{1728, 1117, 3456, 2234, 120.0}, {1512, 982, 3024, 1964, 120.0}, {1512, 982, 1512, 982, 60.0}};
    panel.currentMode = panel.modes[1];
    panel.gamma = panel.profileGamma = linearProfile();
    add(std::move(panel));
    add(monitor(2, "Studio 27", SimDdcBehaviour::secondCheckByteOnly, 0ms)).screen.bounds = {1512, 0, 2560, 1440};
    add(monitor(3, "Office 24", SimDdcBehaviour::silent, 0ms)).screen.bounds = {4072, 0, 2560, 1440};
    add(monitor(4, "Wall 32", SimDdcBehaviour::standard, 30ms)).screen.bounds = {6632, 0, 2560, 1440};
    dockDisplay = 1;
}

DisplayScreen SimDisplays::placed(const SimDisplay& display) const {
    DisplayScreen screen = display.screen;
    const Rect& bounds = screen.bounds;
    const bool isMain = !displays_.empty() && &displays_.front() == &display;
    Rect visible = dockLeaves && dockDisplay == screen.id ? dockLeaves(bounds) : bounds;
    if (isMain) {
        const double menuBar = std::min(menuBarHeight, visible.height);
        visible.y += menuBar;
        visible.height -= menuBar;
    }
    // Window coordinates grow upward from the main screen's lower edge.
    const double mainHeight = displays_.empty() ? 0 : displays_.front().screen.bounds.height;
    screen.frame = {bounds.x, mainHeight - bounds.maxY(), bounds.width, bounds.height};
    screen.visibleFrame = {visible.x, mainHeight - visible.maxY(), visible.width, visible.height};
    return screen;
}

void SimDisplays::moveDock(DisplayId display) {
    const DisplayId before = dockDisplay;
    {
        const std::lock_guard guard(lock_);
        dockDisplay = display;
    }
    reconfigured_.send(before, 0);
    reconfigured_.send(display, 0);
}

SimDisplay& SimDisplays::add(SimDisplay display) {
    const DisplayId id = display.screen.id;
    SimDisplay* added = nullptr;
    {
        const std::lock_guard guard(lock_);
        added = &displays_.emplace_back(std::move(display));
    }
    reconfigured_.send(id, DisplayChange::added);
    return *added;
}

void SimDisplays::unplug(DisplayId id) {
    {
        const std::lock_guard guard(lock_);
        std::erase_if(displays_, [id](const SimDisplay& display) { return display.screen.id == id; });
    }
    reconfigured_.send(id, DisplayChange::removed);
}

SimDisplay* SimDisplays::find(DisplayId id) {
    const auto found = std::ranges::find(displays_, id, [](const SimDisplay& display) { return display.screen.id; });
    return found == displays_.end() ? nullptr : &*found;
}

void SimDisplays::wait(std::chrono::milliseconds interval) {
    const std::lock_guard guard(lock_);
    busTime_ += interval;
}

bool SimDisplays::writeI2C(DisplayId id, std::uint32_t chip, std::uint32_t dataAddress,
                           std::span<const std::uint8_t> bytes) {
    const std::lock_guard guard(lock_);
    SimDisplay* display = find(id);
    if (display == nullptr || !display->ddc || chip != kChip || dataAddress != kSubAddress) {
        return false;
    }
    SimMonitorDdc& ddc = *display->ddc;
    ddc.writes.emplace_back(bytes.begin(), bytes.end());
    if (ddc.behaviour == SimDdcBehaviour::silent) {
        return false;
    }
    answer(ddc, bytes);
    return true;
}

void SimDisplays::answer(SimMonitorDdc& monitor, std::span<const std::uint8_t> message) {
    monitor.reply = nullMessage();
    monitor.replyReadyAt = busTime_ + monitor.replyTime;
    if (message.size() < 2 || (message[0] & 0x80) == 0 || message.size() != (message[0] & 0x7FU) + 2U) {
        return;
    }
    const std::uint8_t opcode = message[1];
    const bool withoutSource = monitor.behaviour == SimDdcBehaviour::secondCheckByteOnly && opcode == 0x01;
    const std::uint8_t checkStart =
        withoutSource ? kMonitorAddress : static_cast<std::uint8_t>(kMonitorAddress ^ kSubAddress);
    if (xorOf(checkStart, message) != 0) {
        return;
    }
    if (opcode == 0x01 && message.size() == 4) {
        monitor.reply = getVcpReply(message[2], monitor);
    } else if (opcode == 0x03 && message.size() == 6 && message[2] == kLuminance) {
        const auto value = static_cast<std::uint16_t>(message[3] << 8 | message[4]);
        monitor.luminance = std::min(value, monitor.luminanceMaximum);
    }
}

bool SimDisplays::readI2C(DisplayId id, std::uint32_t chip, std::uint32_t dataAddress, std::span<std::uint8_t> buffer) {
    const std::lock_guard guard(lock_);
    SimDisplay* display = find(id);
    if (display == nullptr || !display->ddc || display->ddc->behaviour == SimDdcBehaviour::silent || chip != kChip ||
        dataAddress != kSubAddress) {
        return false;
    }
    SimMonitorDdc& ddc = *display->ddc;
    const auto reply = busTime_ >= ddc.replyReadyAt ? ddc.reply : nullMessage();
    std::ranges::fill(buffer, 0);
    std::copy_n(reply.begin(), std::min(reply.size(), buffer.size()), buffer.begin());
    ddc.reply.clear();
    return true;
}

void SimDisplays::restoreColorProfiles() {
    const std::lock_guard guard(lock_);
    ++colorProfileRestores_;
    for (SimDisplay& display : displays_) {
        display.gamma = display.profileGamma;
    }
}

}  // namespace orv
