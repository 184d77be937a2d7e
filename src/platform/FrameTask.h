#pragma once

namespace game {

// A piece of work spread over frames: the owner calls `step` once per frame until it answers false.
// Dropping the task stops it.
class FrameTask {
public:
    virtual ~FrameTask() = default;
    virtual bool step() = 0;
};

}  // namespace game
