#pragma once
#include <any>
#include <functional>

namespace game {

// A small facade over a worker pool for work that must leave the main thread.
class AsyncService {
public:
    using WaitCallback = std::function<void(std::any state)>;

    static constexpr int IDLE_IO_THREAD_PER_CORE = 10;

    // Sets the pool's bounds: at least 1 worker, at most one per processor.
    static void Init();
    // Queues the callback (with `state`, empty when not given); false when the pool takes no more work.
    static bool QueueUserWorkItem(WaitCallback callback);
    static bool QueueUserWorkItem(WaitCallback callback, std::any state);
};

}  // namespace game
