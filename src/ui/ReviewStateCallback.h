#pragma once
#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

namespace game {

// Switches template elements by the store-review state of the version check: `ReviewCallbacks` run
// while the store reviews this build (1), `UnReviewCallbacks` when it does not (0).
class ReviewStateCallback : public engine::Component {
public:
    engine::EventBinding ReviewCallbacks;
    engine::EventBinding UnReviewCallbacks;

    void Start() override;

    static void describe(engine::TypeBuilder<ReviewStateCallback>& t) {
        t.field("ReviewCallbacks", &ReviewStateCallback::ReviewCallbacks)
            .field("UnReviewCallbacks", &ReviewStateCallback::UnReviewCallbacks);
    }
};

}  // namespace game
