#pragma once
#include <any>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/SignInMixWindow.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class WindowCache;

// One activity tab of the sign-in hub. Selecting it takes its pane from the pool (the first time) and
// refreshes it; the pane's notice answers set this tab's mark.
class SignInMixTapItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> taptext;
    engine::Ref<engine::ui::Image> tapicon;
    std::string iconon, iconoff;
    engine::Ref<engine::GameObject> noticeobj;
    TapItemInfo curinfo;
    std::string curid, lastselectid;
    engine::Ref<WindowCache> _window;

    SignInMixTapItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A TapItemInfo.
    void itemRefresh(const std::any& value) override;

    void SelectTap();
    void UnSelectTap();
    void MesRefreshSelect(const std::string& curselectid);
    void SetNotice(bool ison);
    void PlyBtnSound();

    static void describe(engine::TypeBuilder<SignInMixTapItem>& t);

private:
    void listen(bool on);
    void storePane();

    Callback<std::string> selected_;
    bool listening_ = false;
};

}  // namespace game
