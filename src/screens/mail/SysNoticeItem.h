#pragma once
#include <any>
#include <memory>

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

namespace protocol {
class GmNotice;
}
class ItemPanel;

namespace notices {
// Asks for the notice list in the player's language.
void request();
// Fills the list with the held notices, newest first.
void draw(const engine::Ref<ItemPanel>& panel);
// What a list shows on a new-notice event: the held list when it is current, else it asks again. A reply
// that found a notice not seen before raises the same event with the list already held.
void onNewNotice(const engine::Ref<ItemPanel>& panel);
}  // namespace notices

// One operator notice in a list: title, age, read and unread marks, and whether its reward waits.
class SysNoticeItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/SysNoticeItem";

    engine::Ref<engine::ui::Text> mailTypeLabel, mailPassTimeLabel;
    engine::Ref<engine::GameObject> HasReadIcon, UnReadIcon, nogetobj;
    std::shared_ptr<protocol::GmNotice> curnotice;

    SysNoticeItem();
    // A std::shared_ptr<protocol::GmNotice>.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void Nocticeupdate();
    void NoticeReadIconUpdate();
    void OnClickItem();

    static void describe(engine::TypeBuilder<SysNoticeItem>& t);

private:
    Callback<> reward_, read_;
    bool listening_ = false;
};

}  // namespace game
