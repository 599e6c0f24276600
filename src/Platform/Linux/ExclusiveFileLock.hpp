#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace orv {

// An exclusive advisory lock (flock) on a file, held while the object lives. The kernel drops it when the
// holding process ends, however it ends, so a crash leaves nothing stale behind; programs the holder starts
// do not inherit it, so a relaunched copy can take it once the holder has gone.
class ExclusiveFileLock {
public:
    ExclusiveFileLock(ExclusiveFileLock&& other) noexcept;
    ExclusiveFileLock& operator=(ExclusiveFileLock&&) = delete;
    ~ExclusiveFileLock();

private:
    friend struct FileLockAttempt;
    explicit ExclusiveFileLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

struct FileLockAttempt {
    // Opens the file, creating it with mode 0600, and takes its lock without waiting.
    static FileLockAttempt tryLock(const std::filesystem::path& file);

    // Present when this process now holds the lock.
    std::optional<ExclusiveFileLock> lock;
    // Why the lock could not even be tried; none without a lock means another holder has it.
    std::error_code error;
};

}  // namespace orv
