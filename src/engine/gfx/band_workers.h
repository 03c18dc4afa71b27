#pragma once

// Threads that draw a frame together, each taking the next band of rows until none is left.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
public:
    BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    ~BandWorkers();

    // Including the calling thread.
    int count() const { return static_cast<int>(threads_.size()) + 1; }
    using Work = std::function<void(int thread)>;  // from 0 to count() - 1
    // Calls `work` on every thread at once, the calling one included, and returns when all have returned.
    // `work` must not throw.
    void Run(const Work& work);

private:
    void Serve(int thread);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const Work* work_ = nullptr;
    uint64_t round_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
