// Runs a test's body as an unprivileged user when the test runs as root (as CI does), so the
// checks that rely on mode bits run there too instead of being skipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

// Not root: runs тело here. Root: gives the tree under своё to nobody (65534), then runs тело
// in a child that has dropped to that user; a failed check there fails the test here, and
// its message is printed by the child. The parent, still root, tidies up afterwards.
inline void БезПривилегий(const std::filesystem::path& своё, const std::function<void()>& тело) {
#ifdef _WIN32
    (void)своё;
    тело();
#else
    if (::geteuid() != 0) {
        тело();
        return;
    }
    constexpr uid_t Никто = 65534;
    namespace fs = std::filesystem;
    auto отдать = [](const fs::path& п) {
        if (::lchown(п.c_str(), Никто, Никто) != 0) ::_exit(3);
    };
    std::fflush(nullptr);
    const pid_t ребёнок = ::fork();
    ASSERT_GE(ребёнок, 0);
    if (ребёнок == 0) {
        отдать(своё);
        for (const auto& e : fs::recursive_directory_iterator(своё))
            отдать(e.path());
        if (::setgid(Никто) != 0 || ::setuid(Никто) != 0) ::_exit(3);
        тело();
        std::fflush(nullptr);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int статус = 0;
    ::waitpid(ребёнок, &статус, 0);
    ASSERT_TRUE(WIFEXITED(статус)) << "the unprivileged part died";
    ASSERT_NE(WEXITSTATUS(статус), 3) << "could not drop to an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(статус), 0) << "the unprivileged part failed (its messages are above)";
#endif
}
