#pragma once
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
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PopMenu;

// What the chat rows share: the pop-up menus they open beside themselves (the message menu under
// `translateRoot`, the player menu under `watchRoot2`), the tap catcher that closes them, the loading
// mark of a translation and the anchor that tells whether the row stands above the list's middle.
class ChatRowBase : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kMenu = "Prefab/UI/Panel/PopMenu";

    engine::Ref<engine::ui::Text> nameTx, contentTx;
    engine::Ref<engine::ui::Image> countryIcon;
    engine::Ref<engine::ui::Button> downLineBtn, reportBtn;
    engine::Ref<engine::GameObject> loadObj, translateBarObj;
    engine::Ref<engine::Transform> translateRoot, watchRoot2;
    engine::Ref<engine::GameObject> CenterPointerObj;
    bool isTriggerPress = false;
    engine::Ref<PopMenu> tb;

    void objDisable(engine::Transform* poolroot) override;
    // A tap on the row's text: opens the message menu, or closes it when open.
    void TriggerTranslate();
    virtual void TranslateBarAppear() = 0;
    void TranslateBarDisappear();

    template <class T>
    static void describeRow(engine::TypeBuilder<T>& t) {
        t.field("nameTx", &T::nameTx)
            .field("contentTx", &T::contentTx)
            .field("countryIcon", &T::countryIcon)
            .field("downLineBtn", &T::downLineBtn)
            .field("reportBtn", &T::reportBtn)
            .field("loadObj", &T::loadObj)
            .field("translateBarObj", &T::translateBarObj)
            .field("translateRoot", &T::translateRoot)
            .field("watchRoot2", &T::watchRoot2)
            .method("TriggerTranslate", &T::TriggerTranslate)
            .method("TranslateBarDisappear", &T::TranslateBarDisappear)
            .method("WatchUser", &T::WatchUser);
    }

protected:
    // A menu from the pool under `root`, or null without a template or pool.
    PopMenu* takeMenu(engine::Transform* root);
    // True when the row stands above its anchor, so the menu opens downward.
    bool aboveAnchor() const;
    void showLoading(bool on);
    void armCatcher();
    // The id the row's loading events carry.
    virtual std::string lineId() const = 0;
};

}  // namespace game
