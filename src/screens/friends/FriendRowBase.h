#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct FriendDataInfo;

// What the friend and applicant rows share: name, level, military rank, online marker and the player's
// card or private chat.
class FriendRowBase : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> isonline, Militaryicon;
    engine::Ref<engine::ui::Text> name, lv;
    engine::Ref<engine::Transform> functionparent;
    std::int64_t userid = 0;
    std::string nickname;
    std::int64_t military = 0;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void WatchUser();
    void chatmethod();

    // The marker colour of an online state: in battle red, online green, anything else grey.
    static glm::vec4 onlineColour(int state);

    template <class T>
    static void describeBase(engine::TypeBuilder<T>& t) {
        t.field("isonline", &T::isonline)
            .field("Militaryicon", &T::Militaryicon)
            .field("name", &T::name)
            .field("lv", &T::lv)
            .field("functionparent", &T::functionparent)
            .method("WatchUser", &T::WatchUser)
            .method("chatmethod", &T::chatmethod);
    }

protected:
    void fillCommon(const FriendDataInfo& row);
};

}  // namespace game
