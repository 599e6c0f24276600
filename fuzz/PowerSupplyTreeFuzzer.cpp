#include "Power/PowerSupplyTree.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// The power readers over a sysfs tree written from the input, one value a line:
//
//     power_supply/BAT0/capacity=250
//     typec/port0-partner/supports_usb_power_delivery=yes
//
// Whatever the values, a reading keeps to the snapshot's ranges: a percentage 0 to 100 or none, battery power 0
// to 200 W, times only for the state they belong to, a port charging only on external power, and nothing but
// ports without a battery.
namespace {

namespace fs = std::filesystem;

// Enough for a machine with a few batteries, adapters and ports; more only slows the run.
constexpr int kMostFiles = 64;

// One folder for the whole run, emptied before each input and removed at the end. In shared memory where the
// machine has it: every input writes a whole tree, and a disk makes that ten times slower.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        const fs::path parent = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (parent / "orv-fuzz-power-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create the scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file or folder name as sysfs has them; nothing that climbs out of the tree.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ':' || c == '.';
    });
}

// "<class>/<entry>/<file>=<value>" into the tree; any other line is skipped.
void writeLine(const fs::path& classes, std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view path = line.substr(0, equals);
    const std::size_t first = path.find('/');
    const std::size_t second = first == std::string_view::npos ? first : path.find('/', first + 1);
    if (equals == std::string_view::npos || second == std::string_view::npos) {
        return;
    }
    const std::string_view kind = path.substr(0, first);
    const std::string_view entry = path.substr(first + 1, second - first - 1);
    const std::string_view file = path.substr(second + 1);
    if ((kind != "power_supply" && kind != "typec") || !isPlainName(entry) || !isPlainName(file)) {
        return;
    }
    const fs::path folder = classes / kind / entry;
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream(folder / file, std::ios::binary) << line.substr(equals + 1) << '\n';
}

bool holdsRange(const orv::PowerSnapshot& reading) {
    using orv::ChargeState;
    if (!reading.isBatteryPresent) {
        orv::PowerSnapshot withoutPorts = reading;
        withoutPorts.ports.clear();
        return withoutPorts == orv::PowerSnapshot::empty();
    }
    const ChargeState state = reading.state;
    const bool moving = state == ChargeState::charging || state == ChargeState::discharging;
    const bool stateFitsPower = reading.isExternalConnected
                                    ? state != ChargeState::discharging
                                    : state == ChargeState::discharging || state == ChargeState::unknown;
    const auto minutesFit = [](std::optional<int> minutes, bool allowed) {
        return !minutes || (allowed && *minutes >= 0);
    };
    const bool portCharges = std::any_of(reading.ports.begin(), reading.ports.end(),
                                         [](const orv::BatteryPort& port) { return port.isCharging; });
    (void)reading.healthPercent();
    return (!reading.percentage || (*reading.percentage >= 0 && *reading.percentage <= 100)) && stateFitsPower &&
           minutesFit(reading.timeToFullMinutes, state == ChargeState::charging) &&
           minutesFit(reading.timeToEmptyMinutes, state == ChargeState::discharging) &&
           (!reading.isEstimateSettling || moving) &&
           (!reading.powerWatts || (*reading.powerWatts >= 0 && *reading.powerWatts <= 200)) &&
           (!reading.adapterWatts || *reading.adapterWatts >= 1) && (!portCharges || reading.isExternalConnected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder scratch;
    const fs::path& root = scratch.path();
    const fs::path classes = root / "class";
    std::error_code error;
    fs::remove_all(classes, error);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int files = 0; start < text.size() && files < kMostFiles; ++files) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        writeLine(classes, text.substr(start, end - start));
        start = end + 1;
    }
    if (!holdsRange(orv::PowerSupplyTree(root).read())) {
        std::abort();
    }
    return 0;
}
