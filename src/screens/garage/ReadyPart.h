#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

class LuaUICacheObject;

// The script-driven ready part of the garage.
class ReadyPart : public engine::Component {
public:
    engine::Ref<LuaUICacheObject> luareadypart;

    void Awake() override;
    void Start() override;
    static void describe(engine::TypeBuilder<ReadyPart>& t);
};

}  // namespace game
