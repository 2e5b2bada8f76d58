// The save file on disk survives a kill in the middle of a save, a full disk and a folder that cannot be written.
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/host/ini_file.h"
#include "support/scratch_folder.h"

namespace acornaut::host {
namespace {

using namespace std::chrono_literals;

/// Big enough that writing it takes a while, so that a kill is likely to fall in the middle.
IniDocument a_save(char mark) {
    IniDocument document;
    for (int slot = 1; slot <= 3; ++slot) {
        document.set("Data" + std::to_string(slot), "save", std::string(200000, mark));
        document.set("Data" + std::to_string(slot), "money", slot);
    }
    return document;
}

/// Runs `work` in a child process, and gives its exit status, or -1 if it was killed.
int in_a_child(const std::function<int()>& work, std::chrono::microseconds kill_after = {}) {
    const pid_t child = fork();
    if (child == 0) _exit(work());
    if (kill_after.count() > 0) {
        std::this_thread::sleep_for(kill_after);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveFile, AKillInTheMiddleOfASaveLeavesTheOldFileOrTheNewOne) {
    const ScratchFolder folder;
    const auto path = folder.path() / "data.ini";
    const IniDocument first = a_save('a'), second = a_save('b');
    ASSERT_TRUE(IniFile(path).write(first));
    int killed = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int status = in_a_child(
            [&] {
                for (int i = 0;; ++i) IniFile(path).write(i % 2 ? first : second);
                return 0;
            },
            std::chrono::microseconds(3000 + 1700 * attempt));
        killed += status == -1;
        const auto found = IniFile(path).read();
        ASSERT_TRUE(found == first || found == second) << "after kill " << attempt;
    }
    EXPECT_EQ(killed, 20);
    // Reading the file again cleared away the drafts that the killed writers left.
    const auto files = std::distance(std::filesystem::directory_iterator(folder.path()), {});
    EXPECT_EQ(files, 1);
}

TEST(SaveFile, AFullDiskOrAClosedFolderKeepsWhatWasSaved) {
    const ScratchFolder folder;
    const auto path = folder.path() / "data.ini";
    ASSERT_TRUE(IniFile(path).write(a_save('a')));

    const int full = in_a_child([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // A write past the limit then fails, as on a full disk.
        const rlimit room{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &room);
        return IniFile(path).write(a_save('b')) ? 1 : 0;
    });
    EXPECT_EQ(full, 0) << "the failed save must be reported";

    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const int closed = in_a_child([&] {
        if (getuid() == 0 && setuid(65534) != 0) return 2;  // The superuser would write anyway.
        return IniFile(path).write(a_save('b')) ? 1 : 0;
    });
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(closed, 0) << "the failed save must be reported";

    EXPECT_EQ(IniFile(path).read(), a_save('a'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no draft is left behind";
}

}  // namespace
}  // namespace acornaut::host
