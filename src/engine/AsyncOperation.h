#pragma once

namespace engine {

// Work that finishes over several frames (a web request, a bundle or level load); routines wait on it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
