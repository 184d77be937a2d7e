#pragma once
#include <memory>
#include <mutex>
#include <vector>

namespace game {

// A lock-protected free list of plain objects: taken on one thread, given back on another. Objects come
// back as they were stored; resetting them is the caller's task.
template <class T>
class ObjectPool {
public:
    std::unique_ptr<T> New() {
        std::lock_guard lock(m_locker);
        if (m_objectStack.empty()) return std::make_unique<T>();
        auto obj = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        return obj;
    }

    void Store(std::unique_ptr<T> obj) {
        if (!obj) return;  // a null entry would come back out of New as a missing object
        std::lock_guard lock(m_locker);
        m_objectStack.push_back(std::move(obj));
    }

private:
    std::vector<std::unique_ptr<T>> m_objectStack;
    std::mutex m_locker;
};

}  // namespace game
