#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/social/ChatCaster.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class LegionEvent;
}

namespace game {

class ItemPanel;
struct ChatLegionItemData;

// The legion's events as chat lines, oldest first: member messages (with a stored translation) and
// the event kinds the feed shows; join requests only for a secretary and up.
std::vector<std::shared_ptr<ChatLegionItemData>> eventToChatLegion(
    const std::vector<std::shared_ptr<protocol::LegionEvent>>& events, std::int32_t job,
    const std::map<std::string, TranslateData>& translations);

// A chat text within the weight limit: characters of three UTF-8 bytes weigh 2, others 1.
std::string cutChatText(const std::string& text, int limit);

// The chat: world, private, legion and team tabs, their lists, the input and the send button with the
// world channel's cool-down.
class ChatWindow : public Window {
public:
    static constexpr const char* kRow = "Prefab/UI/Panel/ChatItem2";
    static constexpr const char* kLegionRow = "Prefab/UI/Panel/ChatLegionItem";
    static constexpr const char* kPartnerRow = "Prefab/UI/Panel/PtpPlayerItem";

    std::int32_t chatType = 100;
    std::int32_t tabId = -1;
    bool tabSound = false;
    float allowTime = 0, chatTime = 0;
    std::int32_t chatTime2 = 0;
    bool isShowNotice = false;

    engine::Ref<engine::ui::InputField> ipf, ipf2;
    engine::Ref<engine::ui::InputField> curIpf;
    engine::Ref<ItemPanel> itemPanelIP, ptpplayerItemPanel, ptpchatItemPanel;
    engine::Ref<engine::GameObject> layout1Obj, layout2Obj;
    engine::Ref<engine::ui::Button> sendBtn;
    engine::Ref<engine::ui::Text> sendTx;
    engine::Ref<engine::GameObject> tabObj1, tabObj2, tabObj3, tabObj4;
    engine::Ref<engine::ui::Text> tabObj1Tx, tabObj2Tx, tabObj3Tx, tabObj4Tx;
    std::vector<engine::Ref<engine::ui::Image>> togfg, togbg;
    std::vector<engine::Ref<engine::ui::Text>> togTx;
    engine::Ref<engine::GameObject> ptpNoticeObj, legionNoticeObj, CenterPointerObj;

    ChatWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void ChangeShowHigh() override { showAgain(); }
    void ChangeShowEqual() override { showAgain(); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override;
    void OpenAnimationFinished() override;
    void CloseAnimationFinished() override {}

    void toggleTab(int tab);
    void OpenPtp(std::int64_t) { toggleTab(1); }
    void UpdateChatWorld();
    void UpdateChatTeam(std::int64_t sender);
    void UpdateChatPtp(std::int64_t partner);
    void UpdateChatPtp2(std::int64_t partner);
    void UpdateLegionEvent();
    void SendWorldMessage();
    void AaginSend();
    engine::Routine CountDown();
    void ActiveSend();
    void textChange(std::string text);
    void CloseWindow();
    void pointerAnyWhere();

    static void describe(engine::TypeBuilder<ChatWindow>& t);

private:
    void refill(ItemPanel* panel, const ChatList& list, const char* row, bool scroll);
    engine::Routine scrollbottom(engine::Ref<ItemPanel> panel);
    void setSendLabel(const std::string& text);
    void showAgain();
    void listen(bool on);

    engine::RoutineHandle countDown_;
    Callback<> world_, again_, legion_;
    Callback<std::int64_t> team_, ptp_, openPtp_, selectPtp_;
};

}  // namespace game
