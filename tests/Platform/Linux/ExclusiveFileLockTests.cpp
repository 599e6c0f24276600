#include "Platform/Linux/ExclusiveFileLock.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {
namespace {

enum class Held { here, elsewhere, failed };

Held attempt(const std::filesystem::path& file, std::optional<ExclusiveFileLock>* keep = nullptr) {
    FileLockAttempt attempt = FileLockAttempt::tryLock(file);
    if (!attempt.lock) {
        return attempt.error ? Held::failed : Held::elsewhere;
    }
    if (keep != nullptr) {
        keep->emplace(std::move(*attempt.lock));
    }
    return Held::here;
}

TEST(ExclusiveFileLock, OneHolderAtATimeUntilItLetsGo) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "instance.lock";
    std::optional<ExclusiveFileLock> first;
    ASSERT_EQ(attempt(file, &first), Held::here);
    EXPECT_EQ(permissionsOf(file), 0600u);

    EXPECT_EQ(attempt(file), Held::elsewhere);
    first.reset();
    EXPECT_EQ(attempt(file), Held::here);
    EXPECT_EQ(attempt(folder.path() / "no-folder" / "instance.lock"), Held::failed);
}

// A relaunch starts the new copy from a helper the old one forked; the lock must not live on in it.
TEST(ExclusiveFileLock, AProgramTheHolderStartsDoesNotKeepIt) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "instance.lock";
    std::optional<ExclusiveFileLock> holder;
    ASSERT_EQ(attempt(file, &holder), Held::here);
    char program[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {program, seconds, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, program, nullptr, nullptr, argv, environ), 0);

    holder.reset();
    EXPECT_EQ(attempt(file), Held::here);

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace
}  // namespace orv
