#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/TypeSlots.h"

namespace game {

// Marks the implementation that stands for a subsystem not built yet: it carries that subsystem's
// fallback, and start-up names it among the absent services.
class AbsentService {
public:
    virtual ~AbsentService() = default;
};

// The per-engine services: interfaces that a lower layer declares for what a higher layer provides
// (each interface names itself in `kServiceName`). The composition root in startup/ fills them; tests
// fill them with fakes. A lower layer asks with `Services::current().get<Interface>()`.
class Services : public engine::Facility {
public:
    explicit Services(engine::Engine&) {}

    // The services of the running engine (EngineError when no engine runs).
    static Services& current() { return engine::Engine::current().facility<Services>(); }

    // Installs `impl` for interface I, replacing the one before.
    template <class I>
    void provide(std::shared_ptr<I> impl) {
        if (!impl)
            throw ArgumentError(std::string("no implementation given for the ") + I::kServiceName +
                                " service");
        const bool absent = dynamic_cast<const AbsentService*>(impl.get()) != nullptr;
        const std::size_t slot = engine::TypeSlots<Services>::of<I>();
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        if (!slots_[slot].impl) order_.push_back(slot);
        slots_[slot] = Slot{std::shared_ptr<void>(impl, impl.get()), I::kServiceName, absent};
    }

    // The implementation of I; InvalidOperationError when none was provided.
    template <class I>
    I& get() const {
        I* impl = find<I>();
        if (!impl)
            throw InvalidOperationError(std::string("the ") + I::kServiceName + " service is not provided");
        return *impl;
    }

    // The implementation of I, or null when none was provided (for optional additions from above).
    template <class I>
    I* find() const {
        const std::size_t slot = engine::TypeSlots<Services>::of<I>();
        return slot < slots_.size() ? static_cast<I*>(slots_[slot].impl.get()) : nullptr;
    }

    // The names of the services that an absent implementation stands for, in the order provided.
    std::vector<std::string> absentNames() const;

private:
    struct Slot {
        std::shared_ptr<void> impl;
        std::string name;
        bool absent = false;
    };
    std::vector<Slot> slots_;         // by the interface's slot number; empty where none was provided
    std::vector<std::size_t> order_;  // slot numbers in the order first provided
};

}  // namespace game
