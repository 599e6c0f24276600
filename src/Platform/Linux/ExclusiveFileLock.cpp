#include "Platform/Linux/ExclusiveFileLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace orv {

ExclusiveFileLock::ExclusiveFileLock(ExclusiveFileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

FileLockAttempt FileLockAttempt::tryLock(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return {std::nullopt, std::error_code(errno, std::generic_category())};
    }
    int result = 0;
    while ((result = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) {
        return {ExclusiveFileLock(descriptor), {}};
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
        return {};
    }
    return {std::nullopt, std::error_code(error, std::generic_category())};
}

}  // namespace orv
