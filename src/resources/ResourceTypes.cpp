#include "resources/ResourceTypes.h"

#include "engine/TypeRegistry.h"
#include "resources/ResHolder.h"
#include "resources/ResourceLoad.h"

namespace game {

void registerResourceTypes(engine::TypeRegistry& types) {
    types.add<ResHolder>("ResHolder");
    types.add<ResourceLoad>("ResourceLoad");
}

}  // namespace game
