#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A host-layer failure the caller can report: a bad prefab or scene document, a missing path, a call
// made without a running engine.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
