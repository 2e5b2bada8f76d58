#pragma once

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace acornaut::bake {

/// Calls `work(i)` for every i below `count` on all cores. If any throw, throws all their messages as one, in order.
template <class Work>
void in_parallel(std::size_t count, Work work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i; (i = next++) < count;) {
                try {
                    work(i);
                } catch (const std::exception& error) {
                    errors[i] = error.what();
                }
            }
        });
    }
    workers.clear();

    std::string report;
    for (const auto& error : errors) {
        if (!error.empty() && report.find(error) == report.npos) report += (report.empty() ? "" : "\n") + error;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace acornaut::bake
