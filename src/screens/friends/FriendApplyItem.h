#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

struct FriendDataInfo;

// A recommended player without the applied state: name, level, a fixed note and the apply button.
class FriendEcommendItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> name, lv, Des;
    std::int64_t userid = 0;
    std::string nickname;

    // A FriendDataInfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void EcommendMethod();

    static void describe(engine::TypeBuilder<FriendEcommendItem>& t);

protected:
    bool fill(const std::any& value);
};

// A recommended player: apply to him, and see that the application went out.
class FriendApplyItem : public FriendEcommendItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FriendApplyItem";

    engine::Ref<engine::GameObject> hassendapplybtn, sendapplybtn;

    FriendApplyItem();
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FocusUpdate();

    static void describe(engine::TypeBuilder<FriendApplyItem>& t);

private:
    Callback<> focusChanged_;
};

}  // namespace game
