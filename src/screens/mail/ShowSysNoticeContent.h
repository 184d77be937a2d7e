/*
 * Declares the page for a single notice and the plain struct it is filled from. The window holds
 * both the shared record and the struct derived from it: open fills the struct once, and
 * afterwards just the claim flag is taken from the record again. The hooks for other windows
 * opening and closing lead to showCovered or do nothing.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/mail/SysNoticeContentItem.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

namespace protocol {
class GmNotice;
}
class ItemPanel;

// What a notice page shows, built from the notice record.
struct sysnotice {
    // The numeric id as decimal text, the form in which the claim request takes it.
    std::string id;
    std::string systitle;
    std::vector<activesysnotice> activenotices;
    // Raw reward text; when it is empty the reward area is hidden.
    std::string rewards;
    bool hasgetreward = false;
};

// One operator notice: its title, its paragraphs of text and icon lines, its rewards and their claim.
class ShowSysNoticeContent : public Window {
public:
    static constexpr const char* kWindowName = "ShowSysNoticeContent";

    // Objects switched off while another window covers this one and on again afterwards.
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<ItemPanel> contentitempanel, rewarditempanel;
    engine::Ref<engine::GameObject> rewardbtnpart, getrewardbtn, hasgetrewardbtn, rewarditempart;
    // Null when the window was opened without a notice. A list row passes its own pointer, so both
    // see the same claim state.
    std::shared_ptr<protocol::GmNotice> curnotice;
    sysnotice data_struct;

    ShowSysNoticeContent();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void noChangeShow() override {}
    void ChangeShowHigh() override { showCovered(true); }
    void ChangeShowEqual() override { showCovered(true); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { showCovered(false); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override { showCovered(false); }

    void GetReward();
    void CloseWindow();
    // Runs once on opening and again on each reward event.
    void hasdoneupdate();

    static sysnotice jsonToNoticeStruct(const protocol::GmNotice& notice);

    static void describe(engine::TypeBuilder<ShowSysNoticeContent>& t);

private:
    void refreshUI();
    void showCovered(bool on);

    Callback<> rewardChanged_;
    bool listening_ = false;
};

}  // namespace game
