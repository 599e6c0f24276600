#pragma once

#include <signal.h>
#include <sys/types.h>

namespace orv::test {

// Holds a process as a hung or descheduled one is, until the object goes.
class StoppedProcess {
public:
    explicit StoppedProcess(pid_t process) : process_(process) { kill(process_, SIGSTOP); }
    ~StoppedProcess() { kill(process_, SIGCONT); }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;

private:
    pid_t process_;
};

}  // namespace orv::test
