#include "Platform/Foundation/PrivateFiles.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr int kMaximumAsideAttempts = 100;
// mkostemp() replaces the six X with letters and digits.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::string_view kTemporaryUniquePart = "XXXXXX";
constexpr std::string_view kKeptAsideInfix = ".unreadable-";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int get() const { return descriptor_; }

    // Closing can report a write that failed late, so writers check it.
    std::error_code close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? std::error_code() : lastError();
    }

private:
    int descriptor_;
};

std::error_code writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code syncFolder(const std::filesystem::path& folder) {
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0 || ::fsync(descriptor.get()) != 0) {
        return lastError();
    }
    return {};
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Parents the program creates are its own, so they get the private mode too.
std::error_code createMissingFolders(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        return {};
    }
    if (errno != ENOENT) {
        return lastError();
    }
    const std::filesystem::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) {
        if (std::error_code error = createMissingFolders(parent)) {
            return error;
        }
    }
    if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        return lastError();
    }
    return {};
}

// A new file next to `file`, mode 0600, holding the contents and flushed to disk. Returns its path.
std::optional<std::string> writeTemporaryFile(const std::filesystem::path& file, std::string_view contents,
                                              std::error_code& error) {
    std::string temporary = file.string() + std::string(kTemporarySuffix) + std::string(kTemporaryUniquePart);
    FileDescriptor descriptor(::mkostemp(temporary.data(), O_CLOEXEC));
    if (descriptor.get() < 0) {
        error = lastError();
        return std::nullopt;
    }
    error.clear();
    if (::fchmod(descriptor.get(), kFileMode) != 0) {
        error = lastError();
    }
    if (!error) {
        error = writeAll(descriptor.get(), contents);
    }
    if (!error && ::fsync(descriptor.get()) != 0) {
        error = lastError();
    }
    if (std::error_code closeError = descriptor.close(); !error) {
        error = closeError;
    }
    if (error) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

// Renames `source` to "<name of file>.unreadable-<stamp>", or "-<n>" after it when that name is taken, next
// to `file`, never replacing anything.
std::optional<std::filesystem::path> renameAside(const std::filesystem::path& source, const std::filesystem::path& file,
                                                 std::string_view stamp, std::error_code& error) {
    error.clear();
    const std::string base = file.filename().string() + std::string(kKeptAsideInfix) + std::string(stamp);
    for (int attempt = 0; attempt < kMaximumAsideAttempts; ++attempt) {
        const std::string name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        std::filesystem::path target = folderOf(file) / name;
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno != EEXIST) {
            error = lastError();
            return std::nullopt;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> fileNameOfTemporaryFile(std::string_view name) {
    const std::size_t suffixLength = kTemporarySuffix.size() + kTemporaryUniquePart.size();
    if (name.size() <= suffixLength) {
        return std::nullopt;
    }
    const std::string_view fileName = name.substr(0, name.size() - suffixLength);
    const std::string_view suffix = name.substr(fileName.size());
    if (!suffix.starts_with(kTemporarySuffix) ||
        !std::ranges::all_of(suffix.substr(kTemporarySuffix.size()),
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); })) {
        return std::nullopt;
    }
    return fileName;
}

std::string utcStamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return std::string(text, length);
}

std::error_code ensurePrivateDirectory(const std::filesystem::path& folder) {
    if (std::error_code error = createMissingFolders(folder)) {
        return error;
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return lastError();
    }
    if (!S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    if ((status.st_mode & 077) != 0 && ::chmod(folder.c_str(), status.st_mode & kFolderMode) != 0) {
        return lastError();
    }
    return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    // Non-blocking, so a FIFO put in the file's place cannot hang the open; it is refused below.
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.get() < 0) {
        if (errno != ENOENT) {
            error = lastError();
        }
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0) {
        error = lastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(descriptor.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = lastError();
            return std::nullopt;
        }
        if (count == 0) {
            return contents;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

std::error_code replaceFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    const std::optional<std::string> temporary = writeTemporaryFile(file, contents, error);
    if (!temporary) {
        return error;
    }
    if (::rename(temporary->c_str(), file.c_str()) != 0) {
        error = lastError();
        ::unlink(temporary->c_str());
        return error;
    }
    return syncFolder(folderOf(file));
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view stamp,
                                               std::error_code& error) {
    return renameAside(file, file, stamp, error);
}

std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file, std::string_view contents,
                                               std::string_view stamp, std::error_code& error) {
    const std::optional<std::string> temporary = writeTemporaryFile(file, contents, error);
    if (!temporary) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> aside = renameAside(*temporary, file, stamp, error);
    if (!aside) {
        ::unlink(temporary->c_str());
        return std::nullopt;
    }
    error = syncFolder(folderOf(file));
    return error ? std::nullopt : aside;
}

bool isKeptAsideName(std::string_view name, std::string_view fileName) {
    return name.starts_with(fileName) && name.substr(fileName.size()).starts_with(kKeptAsideInfix);
}

}  // namespace orv
