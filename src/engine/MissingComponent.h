#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

// Stands where a document named a component type that is not registered, so the object keeps its
// place and the UI can show that something is missing.
class MissingComponent : public Component {
public:
    std::string typeName;
    static void describe(TypeBuilder<MissingComponent>& t) {
        t.field("typeName", &MissingComponent::typeName);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine
