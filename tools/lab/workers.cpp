/*
 * Runs the work for each room in a forked child, and gathers the rooms that failed. work_apart
 * fills the free places, then blocks until some child ends and prints its output whole, so rooms
 * are told of in the order they end. Only the exit status and the temporary file come back: what
 * the work changes in memory is lost with the child. report_rooms then makes the closing line and
 * the command's exit status.
 */
#include "lab/workers.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace acornaut::lab {
namespace {

/// A room worked on in a child process, whose output waits in a file until it ends.
struct Worker {
    std::string room;
    pid_t process = -1;
    std::FILE* output = nullptr;
};

Worker start_worker(const std::string& room, const std::function<bool(const std::string&)>& work) {
    Worker worker{room, -1, std::tmpfile()};
    if (!worker.output) throw std::runtime_error("no room for a temporary file");
    // Text still buffered at the fork would be copied into the child and come out twice.
    std::cout.flush();
    worker.process = fork();
    if (worker.process < 0) throw std::runtime_error("cannot start another process");
    if (worker.process == 0) {
        dup2(fileno(worker.output), STDOUT_FILENO);
        dup2(fileno(worker.output), STDERR_FILENO);
        const bool ok = work(room);
        std::cout.flush();
        std::exit(ok ? 0 : 1);  // By exit, so that the leak check runs.
    }
    return worker;
}

/// Prints the room's output, and whether its process ended well.
bool finish_worker(Worker& worker, int status) {
    // The child wrote through the same open file, so the shared position stands at the end of its
    // output.
    std::rewind(worker.output);
    std::string text;
    for (int c; (c = std::fgetc(worker.output)) != EOF;) text += static_cast<char>(c);
    std::fclose(worker.output);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::cout << worker.room << ": " << text;
    if (!text.empty() && text.back() != '\n') std::cout << '\n';
    if (WIFSIGNALED(status)) std::cout << worker.room << ": CRASHED by signal " << WTERMSIG(status) << '\n';
    // Status 1 is how the child passes on a false from the work, so only other statuses are told
    // here.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1)
        std::cout << worker.room << ": FAILED with status " << WEXITSTATUS(status) << '\n';
    return ok;
}

}  // namespace

std::vector<std::string> work_apart(const std::vector<std::string>& rooms, int jobs,
                                    const std::function<bool(const std::string&)>& work) {
    std::vector<Worker> running;
    std::vector<std::string> failed;
    std::size_t next = 0, done = 0;
    while (next < rooms.size() || !running.empty()) {
        // With jobs at 0 or below, one child still runs at a time; with none, the outer loop would
        // not end.
        while (next < rooms.size() && running.size() < static_cast<std::size_t>(std::max(1, jobs))) {
            running.push_back(start_worker(rooms[next++], work));
        }
        int status = 0;
        const pid_t ended = wait(&status);
        const auto worker = std::ranges::find(running, ended, &Worker::process);
        if (worker == running.end()) continue;
        std::cout << '[' << ++done << '/' << rooms.size() << "] " << std::flush;
        if (!finish_worker(*worker, status)) failed.push_back(worker->room);
        running.erase(worker);
    }
    return failed;
}

int report_rooms(const std::vector<std::string>& rooms, const std::vector<std::string>& failed,
                 std::string_view outcome, std::string_view amiss, std::string_view things) {
    std::cout << rooms.size() - failed.size() << " of " << rooms.size() << ' ' << things << ' ' << outcome;
    // Comparing addresses finds the first room, which brings in the list: "; failed: a, b".
    for (const auto& room : failed)
        std::cout << (&room == &failed.front() ? "; " + std::string(amiss) + ": " : ", ") << room;
    std::cout << '\n';
    return failed.empty() ? 0 : 1;
}

}  // namespace acornaut::lab
