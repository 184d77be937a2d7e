#pragma once
#include "engine/TypeRegistry.h"
#include "ui/MaxWindow.h"

namespace game {

// The full-screen window kept for creating a legion: what it shows is its template's; it adds no
// behaviour to the window base (a "ranktype" parameter is accepted and not used).
class CreateLegionMaxWindow : public MaxWindow {
public:
    static void describe(engine::TypeBuilder<CreateLegionMaxWindow>& t) { t.inherit<MaxWindow>(); }
};

}  // namespace game
