#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

class LuaUICacheObject;

// A screen part whose content the script module "Controller.ReadyLongBuffLua" drives.
class ReadyLongBuffPart : public engine::Component {
public:
    static constexpr const char* kModule = "Controller.ReadyLongBuffLua";

    engine::Ref<LuaUICacheObject> luareadylongbuffpart;

    void Awake() override;
    // The first enable, once every component of the part has woken.
    void Start() override;

    static void describe(engine::TypeBuilder<ReadyLongBuffPart>& t);
};

}  // namespace game
