#pragma once
#include <memory>

#include "base/Services.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "startup/CompositionRoot.h"
#include "support/FakeServices.h"

// An engine of the test's own on a manual clock, its services filled by the composition root (every
// subsystem absent) until the test stands fakes in with `fake<Interface, Fake>()`.
class TestServices {
public:
    TestServices() { game::composeServices(services()); }

    game::Services& services() { return engine_->facility<game::Services>(); }
    engine::Engine& engine() { return *engine_; }

    template <class I, class F>
    F& fake() {
        return fakes::standIn<I, F>(services());
    }

private:
    engine::Clock clock_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(clock_);
};
