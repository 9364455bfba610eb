/*
 * Runs indexed work on several threads that draw the next index from one shared counter, so uneven
 * items balance out.
 */
#include "platform/world/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr firstError;
    std::once_flag failed;
    const auto drain = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            // Putting the counter at the end stops the other threads once their current call
            // returns.
            next = count;
            std::call_once(failed, [&] { firstError = std::current_exception(); });
        }
    };

    static const std::size_t kCores = std::thread::hardware_concurrency();
    std::vector<std::jthread> workers;
    // The caller drains too: 4 items on 8 cores start 3 threads, and an unknown core count of 0
    // starts none.
    for (std::size_t i = 1; i < std::min(count, kCores); ++i) workers.emplace_back(drain);
    drain();
    // Clearing joins the threads, so `firstError` is read after the last possible write.
    workers.clear();
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace orvane
