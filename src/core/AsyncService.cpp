/*
 * Runs callbacks away from the calling thread on one process-wide pool. QueueUserWorkItem binds a
 * callback and its state into a single work item, queue() appends it under the mutex, and a worker
 * takes items from the front and runs them with the mutex released. Init only sets the bounds, so
 * an item queued before it runs under the default ones.
 */
#include "core/AsyncService.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Errors.h"
#include "engine/Debug.h"

namespace game {
namespace {

// Workers start on demand up to the maximum and wait for work once started; the pool joins them at
// process exit. I/O threads have no meaning here, so only the worker bounds are kept.
class WorkPool {
public:
    ~WorkPool() {
        {
            // Set under the mutex, so a worker that has just tested the wait condition cannot miss
            // the notification and sleep on.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Joined without holding the mutex, because the workers need it to drain the queue before
        // they return.
        for (auto& t : threads_) t.join();
    }

    void setBounds(int minimum, int maximum) {
        std::lock_guard lock(mutex_);
        minimum_ = std::max(1, minimum);
        maximum_ = std::max(minimum_, maximum);
        while (static_cast<int>(threads_.size()) < minimum_) startWorker();
    }

    bool queue(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return false;
            queue_.push_back(std::move(work));
            // A worker is added only when items outnumber waiting workers: with one idle and two
            // queued, 1 < 2 starts another unless maximum_ is reached.
            if (idle_ < static_cast<int>(queue_.size()) && static_cast<int>(threads_.size()) < maximum_) {
                startWorker();
            }
        }
        wake_.notify_one();
        return true;
    }

private:
    void startWorker() {
        threads_.emplace_back([this] { run(); });
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;  // stopping with nothing left
            auto work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            // An escaping error would end the process; the work item's failure is logged instead.
            try {
                work();
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("AsyncService work item failed: ") + e.what());
            } catch (...) {
                engine::Debug::LogError("AsyncService work item failed");
            }
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    int minimum_ = 1;
    int maximum_ = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool stopping_ = false;
};

WorkPool& pool() {
    static WorkPool p;
    return p;
}

}  // namespace

void AsyncService::Init() {
    // hardware_concurrency may report 0 when the count is unknown, hence the floor of 1.
    pool().setBounds(1, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

bool AsyncService::QueueUserWorkItem(WaitCallback callback) {
    return QueueUserWorkItem(std::move(callback), {});
}

bool AsyncService::QueueUserWorkItem(WaitCallback callback, std::any state) {
    if (!callback) throw ArgumentError("QueueUserWorkItem: callback is null");
    // Each item runs once, so the mutable lambda can move the state out to the callback.
    return pool().queue([cb = std::move(callback), s = std::move(state)]() mutable { cb(std::move(s)); });
}

}  // namespace game
