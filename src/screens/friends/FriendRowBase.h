#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
class FunctionWindow;

// What the friend and applicant rows share: name, level, military rank, online marker and the action
// bubble a tap on the row opens under `functionparent` (private chat, the player's card, and what the
// row adds), closed by any of its entries or a tap anywhere.
class FriendRowBase : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kFunctionWindow = "Prefab/UI/Panel/FunctionWindow";

    engine::Ref<engine::ui::Image> isonline, Militaryicon;
    engine::Ref<engine::ui::Text> name, lv;
    engine::Ref<engine::Transform> functionparent;
    std::int64_t userid = 0;
    std::string nickname;
    std::int64_t military = 0;
    engine::Ref<FunctionWindow> function;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FunctionMethod();
    void closefunctionwindow();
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
            .method("FunctionMethod", &T::FunctionMethod)
            .method("closefunctionwindow", &T::closefunctionwindow)
            .method("WatchUser", &T::WatchUser)
            .method("chatmethod", &T::chatmethod);
    }

protected:
    using BubbleEntry = std::pair<const char*, void (FriendRowBase::*)()>;
    void fillCommon(const FriendDataInfo& row);
    // The bubble's entries: a text key and the action it runs.
    virtual std::vector<BubbleEntry> bubbleEntries() const;
};

}  // namespace game
