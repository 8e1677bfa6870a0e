#include "tools/playtest/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

void ParallelFor(int count, const std::function<void(int)>& body, unsigned threads) {
    if (count <= 0) {
        return;
    }
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads = std::min(threads, static_cast<unsigned>(count));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorLock;
    const auto work = [&] {
        while (!failed.load(std::memory_order_relaxed)) {
            const int index = next.fetch_add(1);
            if (index >= count) {
                return;
            }
            try {
                body(index);
            } catch (...) {
                std::lock_guard lock(errorLock);
                if (!error) {
                    error = std::current_exception();
                }
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    const auto joinAll = [&] {
        for (auto& thread : pool) {
            thread.join();
        }
    };
    try {
        for (unsigned t = 1; t < threads; ++t) {
            pool.emplace_back(work);
        }
    } catch (...) {
        // No thread to be had: stop the ones started before going on.
        failed = true;
        joinAll();
        throw;
    }
    // The calling thread works too, so a single thread spawns nothing.
    work();
    joinAll();
    if (error) {
        std::rethrow_exception(error);
    }
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
