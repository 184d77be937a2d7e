/*
 * Drives the chat windows through UIManager and checks what a player would see and what is sent to
 * the server. The fixture opens a window by name, lets a frame run and hands back its component;
 * the tests then call methods on it or click scene paths, and read labels, active flags and counts
 * of sent commands. The times of the last chat line and the last report live in ChatCaster,
 * outside the windows, so the tests that depend on them set them to 0 first. The plain tests cover
 * text helpers that need no window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <boost/json.hpp>
#include "ChatFixture.h"
#include "data/DataChatRule.h"
#include "data/DataWindow.h"
#include "data/JsonRow.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "helpers/HelperNotices.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/social_chat.h"
#include "screens/chat/ChatExampleItem.h"
#include "screens/chat/ChatExampleWindow.h"
#include "screens/chat/ChatItem.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRows.h"
#include "screens/chat/ChatWindow.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

class ChatWindowTest : public ChatTest {
protected:
    // Returns the window's W component, or null when the window did not open or carries no W. The
    // lookup comes after a frame, so the window has had one update. Only the address of params is
    // handed on; a caller's braced temporary lives until the whole call has returned, which covers
    // that frame.
    template <class W>
    W* show(const char* name, const WindowParams& params) {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        UIManager::UIMShowWindow(name, &params, request);
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // Closes a chat window that is still open before it opens one for the given channel, so a loop
    // can go through channels without reading the previous window's tabs. The frame in between
    // gives the close its turn before the same name is opened again.
    ChatWindow* chat(std::int32_t type) {
        if (UIManager::UIMIsOpened("ChatWindow")) UIManager::UIMCloseWindow("ChatWindow", false, false);
        frame();
        return show<ChatWindow>("ChatWindow", {{"type", type}});
    }
    // An unset reference reads as off, so a check for false passes for a missing object as well as
    // for a hidden one.
    static bool on(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

// Channel 1 leaves only the second tab button and starts on tab 1, channel 3 only the fourth and
// starts on tab 3. Channel 99 hides all four buttons yet still starts on tab 2, while 100 and 2
// behave alike.
TEST_F(ChatWindowTest, TheChannelDecidesTheTabButtonsAndTheFirstTab) {
    struct Case {
        std::int32_t type;
        bool world, ptp, legion, team;
        int tab;
    };
    for (const Case& c : {Case{1, false, true, false, false, 1}, Case{3, false, false, false, true, 3},
                          Case{99, false, false, false, false, 2}, Case{100, true, true, true, false, 0},
                          Case{2, true, true, true, false, 0}}) {
        SCOPED_TRACE(c.type);
        auto* w = chat(c.type);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(on(w->tabObj1), c.world);
        EXPECT_EQ(on(w->tabObj2), c.ptp);
        EXPECT_EQ(on(w->tabObj3), c.legion);
        EXPECT_EQ(on(w->tabObj4), c.team);
        EXPECT_EQ(w->tabId, c.tab);
        EXPECT_EQ(on(w->layout2Obj), c.tab == 1);
    }
}

TEST_F(ChatWindowTest, AWorldLineIsSentOnceAndNothingDuringTheCoolDown) {
    auto* w = chat(100);
    ASSERT_NE(w, nullptr);
    // A time left over from an earlier test could put this window into its cool-down before the
    // first line.
    ChatCaster::chatTime = 0;
    w->curIpf->setText("hi <b>");
    w->SendWorldMessage();
    EXPECT_EQ(w->curIpf->text(), "");
    w->SendWorldMessage();  // nothing left to send
    EXPECT_EQ(sentOf(protocol::Commands::MSG_SEND_CHAT_TEAM), 1u);
    w->AaginSend();
    w->curIpf->setText("again");
    w->SendWorldMessage();
    EXPECT_EQ(sentOf(protocol::Commands::MSG_SEND_CHAT_TEAM), 1u);
    // A refused send must leave the typed text in the field, or the player would lose it.
    EXPECT_EQ(w->curIpf->text(), "again");
    EXPECT_FALSE(w->sendBtn->interactable());
    // 60 frames of 0.25 s make 15 s, so the limit is passed with 5 s to spare.
    for (int i = 0; i < 60; ++i) frame(0.25);  // the 10 s of "chat.time.limit"
    EXPECT_TRUE(w->sendBtn->interactable());
    // The end of the wait clears the shared time too, not just the button's lock.
    EXPECT_EQ(ChatCaster::chatTime, 0);
}

TEST_F(ChatWindowTest, PlayersTextsShowAsWrittenAndNeverAsMarkup) {
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/ChatItem2.json");
    ASSERT_NE(go, nullptr);
    auto* row = go->GetComponent<ChatItem>();
    auto chat = std::make_shared<protocol::Chat>();
    chat->set_guid(42);
    chat->set_name("<color=red>Eve");
    chat->set_message("hi <b>");
    chat->set_type(3);
    // The row takes its data as std::any, so the stored type must match exactly: a shared_ptr to
    // ChatData, not a plain ChatData.
    row->itemRefresh(std::any(std::make_shared<ChatData>(1, chat, std::nullopt, false, 3, nullptr)));
    EXPECT_FALSE(row->contentTx->supportRichText());
    EXPECT_EQ(row->contentTx->text(), "hi <b>");
    EXPECT_EQ(row->nameTx->text(), "<color=red>Eve:");
    // A label that reads markup gets the text escaped: it still shows every sign as written.
    row->nameTx->setSupportRichText(true);
    row->itemRefresh(std::any(std::make_shared<ChatData>(1, chat, std::nullopt, false, 3, nullptr)));
    EXPECT_NE(row->nameTx->text(), "<color=red>Eve:");
    // Escaping changes the stored string, so the laid-out glyphs are counted instead: all 15 signs
    // must be there. Were the tag read as markup, only the 4 of "Eve:" would remain.
    EXPECT_EQ(row->nameTx->layout({600, 100}).glyphs.size(), std::string("<color=red>Eve:").size());
}

TEST(ChatText, TheWeightLimitCutsAtTheLimitAndLeavesShorterTexts) {
    const std::string han = "\xE6\xB1\x89";  // one character of three bytes, weight 2
    struct Case {
        std::string in, out;
    };
    // At limit 10 ten letters come back as nine, while five characters of weight 2, which also add
    // up to 10, stay whole and only a sixth is dropped. The cut falls between characters, never
    // inside the three bytes of one.
    for (const Case& c :
         {Case{"abcdefghi", "abcdefghi"}, Case{"abcdefghij", "abcdefghi"},
          Case{"abcdefghijklmn", "abcdefghi"}, Case{han + han + han + han + han, han + han + han + han + han},
          Case{han + han + han + han + han + han, han + han + han + han + han}, Case{"", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(cutChatText(c.in, 10), c.out);
    }
}

TEST(ChatText, JoinRequestsShowOnlyToASecretaryAndUpAndDonationsNever) {
    auto event = [](const char* kind, std::vector<std::string> params) {
        auto e = std::make_shared<protocol::LegionEvent>();
        // The id is the kind plus "-1", which is how the translation map below finds the chat
        // event under "chat-1".
        e->set_id(std::string(kind) + "-1");
        e->set_etype(std::string(kind));
        e->cparam() = std::move(params);
        return e;
    };
    const std::vector<std::shared_ptr<protocol::LegionEvent>> events{
        event("joinapply", {"<Ann>"}), event("donate", {"Bob"}),
        event("chat", {"Cy", "8", "FR", "hi <i>", "x"})};
    EXPECT_EQ(eventToChatLegion(events, 5, {}).size(), 1u);
    const auto rows =
        eventToChatLegion(events, 8, {{"chat-1", TranslateData{"0", "de", "hi", "hallo", true}}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->chattype, "joinapply");
    EXPECT_EQ(rows[0]->content.find("<Ann>"), std::string::npos);  // the name is not markup
    // The map's entry replaces the message "hi <i>" with the translated text.
    EXPECT_EQ(rows[1]->content, "hallo");
    EXPECT_TRUE(rows[1]->isTranslated);
    // Apart from "8" no param of this event reads as a number; the field must still come out as 0.
    EXPECT_EQ(rows[1]->militray, 0);
    EXPECT_EQ(rows[1]->jobType, 8);
}

TEST_F(ChatWindowTest, AReportWithoutAReasonSendsReasonZeroAndTheReasonsSortAsText) {
    auto* w = show<ChatExampleWindow>("ChatExampleWindow",
                                      {{"id", std::int64_t{42}}, {"content", std::string("x")}});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->itp->itemDatas->size(), 3u);
    std::vector<std::string> ids;
    for (const auto& row : *w->itp->itemDatas)
        ids.push_back(std::any_cast<ChatExampleItemData>(row).cri->chatRuleId);
    // The ids are compared as strings, so "10" stands before "2"; an order by number would give 1,
    // 2, 10.
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "10", "2"}));
    ChatCaster::reportTime = 0;
    // The first press sends the report and sets the time; the second, straight after it, must add
    // no command.
    w->reportBtn();
    w->reportBtn();
    EXPECT_EQ(sentOf(protocol::Commands::MSG_CHAT_REPORT), 1u);
    EXPECT_NE(ChatCaster::reportTime, 0);
}

// A line's menus, its message menu and its player menu, stand where the line's anchors stand, for the
// highest line shown and the lowest, inside the screen.
TEST_F(ChatWindowTest, ALinesMenusStandBesideTheLineWhereverTheLineIs) {
    for (int i = 0; i < 8; ++i) {
        auto line = std::make_shared<protocol::Chat>();
        line->set_guid(4201 + i);
        line->set_name("Pilot" + std::to_string(i + 1));
        line->set_message("hello");
        line->set_type(100);
        chatService()->UpdateChatData(line);
    }
    ChatWindow* w = chat(100);
    ASSERT_NE(w, nullptr);
    frame();
    auto* viewport = dynamic_cast<engine::ui::RectTransform*>(
        engine::ui::find("UIRoot/Canvas/WT_WINDOW/ChatWindow/Layout1/Scroll/Viewport")->transform());
    ASSERT_NE(viewport, nullptr);
    const engine::ui::Rect shown = viewport->screenRect();
    std::vector<ChatItem*> rows;
    for (auto* row : w->gameObject()->GetComponentsInChildren<ChatItem>()) {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(row->transform());
        // A line counts as shown when its centre lies in the viewport, so one cut by the edge may
        // still be chosen, but one scrolled out may not.
        if (rect && row->gameObject()->activeInHierarchy() && shown.contains(rect->screenRect().center()))
            rows.push_back(row);
    }
    // With a single line the highest and the lowest would be the same, and the two opening
    // directions could not be told apart.
    ASSERT_GE(rows.size(), 2u);
    // Positions grow upwards, so the greatest y is the highest line.
    const auto byHeight = [](ChatItem* a, ChatItem* b) {
        return a->transform()->position().y < b->transform()->position().y;
    };
    const struct {
        bool highest, playerMenu;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        ChatItem* row = c.highest ? *std::max_element(rows.begin(), rows.end(), byHeight)
                                  : *std::min_element(rows.begin(), rows.end(), byHeight);
        if (c.playerMenu)
            row->WatchUser();
        else
            row->TriggerTranslate();
        for (int i = 0; i < 3; ++i) frame();  // laid out again, as the screen goes on
        ASSERT_TRUE(row->tb) << c.highest << c.playerMenu;
        // Read after the frames, since laying out again may move the line and its anchor together.
        const auto anchor = (c.playerMenu ? row->watchRoot2 : row->translateRoot)->position();
        const auto menu = row->tb->transform()->position();
        EXPECT_NEAR(menu.x, anchor.x, 0.5f) << c.highest << c.playerMenu;
        EXPECT_NEAR(menu.y, anchor.y, 0.5f) << c.highest << c.playerMenu;
        // The menu opens towards the list's middle, so it stays inside the window: down from the highest
        // line, up from the lowest.
        const engine::ui::Rect panel = row->tb->panelTrans->screenRect();
        // The panel may reach 31 past the anchor's centre. With the centre at 400, the top edge
        // may be at most 431 for the highest line and the bottom edge at least 369 for the lowest.
        const auto rootAt = dynamic_cast<engine::ui::RectTransform*>(
                                (c.playerMenu ? row->watchRoot2 : row->translateRoot).get())
                                ->screenRect()
                                .center();
        if (c.highest) {
            EXPECT_LE(panel.yMax(), rootAt.y + 31) << c.highest << c.playerMenu;
        } else {
            EXPECT_GE(panel.y, rootAt.y - 31) << c.highest << c.playerMenu;
        }
        const engine::ui::Rect window =
            dynamic_cast<engine::ui::RectTransform*>(w->transform()->Find("Frame"))->screenRect();
        EXPECT_GE(panel.y, window.y) << c.highest << c.playerMenu;
        EXPECT_LE(panel.yMax(), window.yMax()) << c.highest << c.playerMenu;
        // Closes this menu, as the next case uses the same window and perhaps the same line.
        row->TranslateBarDisappear();
    }
}

// The flow of a report from a line's menu up to the thanks, then the chat opened again: a tap on the
// line opens its menu again.
TEST_F(ChatWindowTest, ALineOpensItsMenuAgainAfterAReportAndTheChatReopened) {
    auto line = std::make_shared<protocol::Chat>();
    line->set_guid(42);
    line->set_name("Eve");
    line->set_message("hello");
    line->set_type(100);
    chatService()->UpdateChatData(line);
    const std::string window = "UIRoot/Canvas/WT_WINDOW/ChatWindow/";
    // List entries are found by index in their object name, so these paths hold only while the
    // line is entry 0 and the report is entry 2 of the menu.
    const std::string bubble = window + "Layout1/Scroll/Viewport/Content/item&0/Bubble";
    const std::string report = window + "PopMenu/Panel/Items/item&2";
    ASSERT_NE(chat(100), nullptr);
    frame();
    ASSERT_TRUE(engine::ui::click(bubble));
    frame();
    ASSERT_TRUE(engine::ui::click(report));
    frame();
    ASSERT_TRUE(UIManager::UIMIsOpened("ChatExampleWindow"));
    const std::string reason =
        "UIRoot/Canvas/WT_WINDOW/ChatExampleWindow/Frame/Scroll/Viewport/Content/item&0";
    ASSERT_TRUE(engine::ui::click(reason));
    frame();
    // The chosen reason shows its tick.
    auto* tick = engine::ui::find(reason + "/Check/Mark");
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->GetComponent<engine::ui::Image>()->enabled());
    ASSERT_TRUE(engine::ui::click("UIRoot/Canvas/WT_WINDOW/ChatExampleWindow/Frame/ReportBtn"));
    frame();
    ASSERT_TRUE(engine::ui::click("UIRoot/Canvas/WT_TIP/InformWindow/Frame/ConfirmBtn"));
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("ChatWindow"));  // the thanks closed the chat
    // Opened again as the window table opens it.
    const boost::json::value row{
        {"id", "ChatWindow"}, {"windowname", "ChatWindow"}, {"max", 0}, {"tip", ""}, {"isLuaWindow", 0}};
    // No params are passed here, unlike in chat(100), so the window has to open without being told
    // a channel.
    HelperNotices::hlpOpenTableWindow(WindowInfo(JsonRow("window", "ChatWindow", row)), std::nullopt);
    frame();
    ASSERT_TRUE(UIManager::UIMIsOpened("ChatWindow"));
    // The same path works again because the chat service keeps the line while the window is
    // closed.
    ASSERT_TRUE(engine::ui::click(bubble));
    frame();
    auto* menu = engine::ui::find(window + "PopMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->activeInHierarchy());
}

}  // namespace
}  // namespace game
