#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "core/Logger.h"

namespace game::lua {

// A pool of shared objects (script tables and the like) with optional actions on taking and giving
// back. An element given back twice is kept once, so it is never handed out to two takers.
template <class T>
class ObjectPool {
public:
    using Element = std::shared_ptr<T>;
    using Action = std::function<void(const Element&)>;

    ObjectPool(Action onGet = {}, Action onRelease = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    // The most recently released element. An empty pool is an InvalidOperationError.
    Element Get() {
        if (stack_.empty())
            throw InvalidOperationError("ObjectPool.Get: the pool is empty; release an element first");
        Element element = std::move(stack_.back());
        stack_.pop_back();
        if (onGet_) onGet_(element);
        return element;
    }

    // A null element is an ArgumentError; one already in the pool is logged and left where it is.
    void Release(Element element) {
        if (!element) throw ArgumentError("ObjectPool.Release: the element is null");
        if (std::find(stack_.begin(), stack_.end(), element) != stack_.end()) {
            Logger::LogError("Internal error. Trying to destroy object that is already released to pool.",
                             "red");
            return;
        }
        if (onRelease_) onRelease_(element);
        stack_.push_back(std::move(element));
    }

    int countAll = 0;
    int countInactive() const { return static_cast<int>(stack_.size()); }
    int countActive() const { return countAll - countInactive(); }

private:
    std::vector<Element> stack_;
    Action onGet_, onRelease_;
};

}  // namespace game::lua
