#pragma once
// Runs `work(i)` for every i in [0, count) on a few threads and returns
// when all are done. Only for load-time work whose items share nothing
// they write: each item fills its own output, so the result is the same
// whichever thread made it and in whatever order.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace bc {

template <class Work>
void ParallelFor(std::size_t count, Work work) {
    constexpr unsigned kMostThreads = 4;  // the machine is shared with the driver's own threads
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>({count, cores, kMostThreads});
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
    run();
    for (std::thread& h : helpers) h.join();
}

}  // namespace bc
