#include "Platform/X11/RandrDisplays.hpp"

#include "Platform/Linux/DrmConnectors.hpp"
#include "Platform/Linux/EdidIdentity.hpp"
#include "Platform/Linux/EdidProductName.hpp"

#include <algorithm>
#include <limits>

namespace orv {
namespace {

// Output numbers are XIDs, which the server keeps within 29 bits; one beyond a display number is never shown.
bool numbersADisplay(const RandrOutput& output) {
    return output.id <= std::numeric_limits<DisplayId>::max();
}

const RandrOutput* find(const std::vector<RandrOutput>& outputs, DisplayId display) {
    const auto found = std::ranges::find(outputs, static_cast<RandrXid>(display), &RandrOutput::id);
    return found == outputs.end() ? nullptr : &*found;
}

DisplayMode displayMode(const RandrMode& mode) {
    return {.width = mode.width,
            .height = mode.height,
            .pixelWidth = mode.width,
            .pixelHeight = mode.height,
            .refreshRate = mode.refreshRate,
            .usableForDesktop = !mode.interlaced};
}

// The primary output first, as the desktop lists its screens; the others in the server's order.
std::vector<RandrOutput> shownOutputs(std::vector<RandrOutput> outputs) {
    std::erase_if(outputs, [](const RandrOutput& output) { return !numbersADisplay(output); });
    std::ranges::stable_partition(outputs, &RandrOutput::primary);
    return outputs;
}

}  // namespace

RandrDisplays::RandrDisplays(RandrSession& session, NotificationCenter& notifications)
    : session_(session), notifications_(notifications), outputs_(shownOutputs(session.outputs())) {
    changes_ = session_.observeChanges([this] { reread(); });
}

std::vector<DisplayScreen> RandrDisplays::screens() {
    const std::lock_guard guard(lock_);
    std::vector<DisplayScreen> screens;
    for (const RandrOutput& output : outputs_) {
        screens.push_back({.id = static_cast<DisplayId>(output.id),
                           .localizedName = edidProductName(output.edid).value_or(""),
                           .isBuiltin = isPanelConnector(output.name),
                           .headroom = std::nullopt});
    }
    return screens;
}

bool RandrDisplays::isBuiltin(DisplayId display) {
    const std::lock_guard guard(lock_);
    const RandrOutput* output = find(outputs_, display);
    return output != nullptr && isPanelConnector(output->name);
}

DisplayId RandrDisplays::mainDisplay() {
    const std::lock_guard guard(lock_);
    return outputs_.empty() ? 0 : static_cast<DisplayId>(outputs_.front().id);
}

DisplayIdentity RandrDisplays::identity(DisplayId display) {
    const std::lock_guard guard(lock_);
    const RandrOutput* output = find(outputs_, display);
    return output == nullptr ? DisplayIdentity{} : edidIdentity(output->edid);
}

Subscription RandrDisplays::observeReconfiguration(ReconfigurationCallback callback) {
    return reconfigured_.connect(std::move(callback));
}

std::optional<std::vector<DisplayMode>> RandrDisplays::allModes(DisplayId display) {
    const std::lock_guard guard(lock_);
    const RandrOutput* output = find(outputs_, display);
    if (output == nullptr) {
        return std::nullopt;
    }
    std::vector<DisplayMode> modes;
    std::ranges::transform(output->modes, std::back_inserter(modes), displayMode);
    return modes;
}

std::optional<DisplayMode> RandrDisplays::currentMode(DisplayId display) {
    const std::lock_guard guard(lock_);
    const RandrOutput* output = find(outputs_, display);
    if (output == nullptr) {
        return std::nullopt;
    }
    const auto current = std::ranges::find(output->modes, output->currentMode, &RandrMode::id);
    return current == output->modes.end() ? std::nullopt : std::optional(displayMode(*current));
}

bool RandrDisplays::setModePermanently(DisplayId display, const DisplayMode& mode) {
    const std::optional<RandrOutput> shown = output(display);
    if (!shown) {
        return false;
    }
    const auto wanted =
        std::ranges::find_if(shown->modes, [&mode](const RandrMode& offered) { return displayMode(offered) == mode; });
    return wanted != shown->modes.end() && session_.setMode(*shown, wanted->id);
}

std::vector<RandrOutput> RandrDisplays::outputs() const {
    const std::lock_guard guard(lock_);
    return outputs_;
}

std::optional<RandrOutput> RandrDisplays::output(DisplayId display) const {
    const std::lock_guard guard(lock_);
    const RandrOutput* found = find(outputs_, display);
    return found == nullptr ? std::nullopt : std::optional(*found);
}

void RandrDisplays::reread() {
    std::vector<RandrOutput> fresh = shownOutputs(session_.outputs());
    std::vector<RandrOutput> earlier;
    {
        const std::lock_guard guard(lock_);
        if (fresh == outputs_) {
            return;
        }
        earlier = std::exchange(outputs_, fresh);
    }
    for (const RandrOutput& gone : earlier) {
        if (find(fresh, static_cast<DisplayId>(gone.id)) == nullptr) {
            reconfigured_.send(static_cast<DisplayId>(gone.id), DisplayChange::removed);
        }
    }
    for (const RandrOutput& added : fresh) {
        if (find(earlier, static_cast<DisplayId>(added.id)) == nullptr) {
            reconfigured_.send(static_cast<DisplayId>(added.id), DisplayChange::added);
        }
    }
    notifications_.post(kScreenParametersChangedNotification);
}

}  // namespace orv
