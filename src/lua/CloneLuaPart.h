#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

class LuaUICacheObject;

// A script part placed in a template: requires its module on creation and refreshes the part with its
// data value before the first frame.
class CloneLuaPart : public engine::Component {
public:
    std::string datavalue;
    std::string requieStr;
    engine::Ref<LuaUICacheObject> luapart;

    void Awake() override;
    void Start() override;

    static void describe(engine::TypeBuilder<CloneLuaPart>& t);
};

}  // namespace game
