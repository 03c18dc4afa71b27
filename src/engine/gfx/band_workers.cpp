/*
 * Keeps helper threads asleep between rounds and hands them one shared piece of work at a time.
 * Run publishes the work, the number of busy helpers and a new round number under the mutex, then
 * takes part itself as thread 0. The last helper to finish wakes it again.
 */
#include "engine/gfx/band_workers.h"

#include <algorithm>

namespace engine {

namespace {

// More than this gains little on a phone-sized frame, and the machine may have other work to do.
constexpr unsigned kMostThreads = 8;

}  // namespace

BandWorkers::BandWorkers() {
    // The count may be reported as 0, which is raised to 1: no helpers, and Run does everything
    // itself.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1;
    for (unsigned i = 1; i <= helpers; ++i) threads_.emplace_back([this, i] { Serve(static_cast<int>(i)); });
}

BandWorkers::~BandWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void BandWorkers::Run(const Work& work) {
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        busy_ = static_cast<int>(threads_.size());
        ++round_;
    }
    wake_.notify_all();
    work(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    work_ = nullptr;
}

void BandWorkers::Serve(int thread) {
    uint64_t served = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        // Comparing round numbers stops a helper from serving a round twice, and lets one that
        // starts late still see it.
        wake_.wait(lock, [&] { return stopping_ || round_ != served; });
        if (stopping_) return;
        served = round_;
        const Work& work = *work_;
        lock.unlock();
        work(thread);
        lock.lock();
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace engine
