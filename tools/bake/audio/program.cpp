/*
 * Starts a program from a list of words, waits for it to end, and returns its output by way of a
 * log file in the workshop.
 */
#include "bake/audio/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/text.h"

namespace acornaut::bake {

std::string run_program(std::vector<std::string> command, const std::filesystem::path& workshop) {
    std::vector<char*> arguments;
    // These pointers reach into command, which must stay unchanged until the program has started.
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Each run empties the log, so runs at the same time need separate workshops.
    const auto log = workshop / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of the log, or errors would go to the old output.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal gives another value.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    const std::string printed = read_file(log);
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + printed);
    return printed;
}

}  // namespace acornaut::bake
