#pragma once

#include <sched.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace orv::test {

// How much of their time the processors this test may run on spent working since this was made, as /proc/stat counts
// it: a few tenths at most on a machine doing nothing but the test, all of it beside a busy loop on each core.
class ProcessorUse {
public:
    // Above this share of the processors' time in use, the machine is busy.
    static constexpr double kBusy = 0.6;

    ProcessorUse() : start_(read()) {}

    std::optional<double> fraction() const {
        const auto now = read();
        if (!start_ || !now || now->total <= start_->total) {
            return std::nullopt;
        }
        const auto total = static_cast<double>(now->total - start_->total);
        return 1.0 - static_cast<double>(now->idle - start_->idle) / total;
    }

private:
    struct Ticks {
        unsigned long long total = 0;
        unsigned long long idle = 0;
    };

    // The processors this process may run on, the test's own programs with it, each a line "cpuN user nice system
    // idle iowait irq softirq steal ...".
    static std::optional<Ticks> read() {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
            return std::nullopt;
        }
        std::ifstream stat("/proc/stat");
        Ticks ticks;
        for (std::string line; std::getline(stat, line);) {
            int core = 0;
            std::array<unsigned long long, 8> fields{};
            if (std::sscanf(line.c_str(), "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &core, &fields[0],
                            &fields[1], &fields[2], &fields[3], &fields[4], &fields[5], &fields[6], &fields[7]) != 9 ||
                core < 0 || core >= CPU_SETSIZE || !CPU_ISSET(core, &cores)) {
                continue;
            }
            for (std::size_t field = 0; field < fields.size(); ++field) {
                ticks.total += fields[field];
                ticks.idle += field == 3 || field == 4 ? fields[field] : 0;
            }
        }
        return ticks.total > 0 ? std::optional(ticks) : std::nullopt;
    }

    std::optional<Ticks> start_;
};

}  // namespace orv::test
