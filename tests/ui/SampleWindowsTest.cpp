/*
 * Runs the sample windows end to end with a fake helper service: item grants, window stacking, the
 * back key, toasts, press pop-ups and the content windows. Tests open windows through UIManager or
 * broadcast messages, step frames so that rows are filled and timers run, then read the labels,
 * the stack and the calls noted by the fake. The fixture's grant() and rows() carry the item
 * tests: one opens or refreshes the window, the other reads what it lists. Objects that tests lend
 * to longer-lived state, such as the host, are taken back before they go out of scope.
 */
#include "SampleUi.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataRewardBase.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/FakeServices.h"
#include "ui/ContentTitleWindow.h"
#include "ui/DownUpMsgManager.h"
#include "ui/GetItem.h"
#include "ui/GetItemsWindow.h"
#include "ui/MessagePop.h"
#include "ui/ShowContentWindow.h"
#include "ui/UiHost.h"

using namespace game;

namespace {

class SampleWindowsTest : public SampleUiTest {
protected:
    void SetUp() override {
        SampleUiTest::SetUp();
        // The fake takes the place of the helper service in this world's facilities, so it must be
        // in place before a window asks for item data.
        helpers = &fakes::standIn<HelperService, fakes::Helpers>(world->facility<Services>());
        // The fields are the bundle, the picture, the count text and the key of the name. Without
        // a name the row shows the count text alone, here "coins".
        helpers->rewards["dollar"] = {"icon_item", std::string("ui_coin_more"), std::string("coins"),
                                      std::nullopt};
    }
    // Opens the window or, because updateIfExist is 1, hands the goods to the one already open.
    // The title is put in the parameters only when given, so that the window otherwise uses its
    // default. Returns null if no such window is open afterwards.
    GetItemsWindow* grant(GetItemsWindow::ItemDic goods, std::function<void()> callback = {},
                          std::optional<std::string> title = std::nullopt) {
        UIManager::ShowRequest r;
        r.winType = WindowType::WT_TIP;
        r.tweenType = TweenType::ZOOM;
        r.updateIfExist = 1;
        WindowParams params{{"itemDic", std::move(goods)}, {"callback", std::move(callback)}};
        if (title) params["title"] = *title;
        UIManager::UIMShowWindow(GetItemsWindow::kWindowName, &params, r);
        auto* go = UIManager::UIMGetOpened(GetItemsWindow::kWindowName);
        return go ? go->GetComponent<GetItemsWindow>() : nullptr;
    }
    // Reads the label of each row in child order and passes over children that have no GetItem.
    // The rows are filled on a frame, so step one after a grant before calling this.
    std::vector<std::string> rows(GetItemsWindow& w) {
        std::vector<std::string> out;
        for (auto* row : w.itempanel->children())
            if (auto* item = row->gameObject()->GetComponent<GetItem>())
                out.push_back(item->itemNameCount->text());
        return out;
    }

    fakes::Helpers* helpers = nullptr;
};

TEST_F(SampleWindowsTest, GrantsWhileTheWindowIsOpenAddUpAndOnlyTheLatestActionRuns) {
    std::vector<std::string> ran;
    GetItemsWindow* w = grant({{"dollar", {100, 0}}}, [&] { ran.push_back("first"); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TitleTxt->text(), Localization::Get("ui_getitem_title"));
    // The second grant returns the same window. Its 50 dollars join the 100 already there to make
    // 150, and crystal becomes a second entry.
    EXPECT_EQ(grant(
                  {{"dollar", {50, 0}}, {"crystal", {5, 0}}}, [&] { ran.push_back("second"); }, "Won"),
              w);
    ASSERT_EQ(w->itemDic.size(), 2u);
    EXPECT_EQ(w->itemDic[0].first, "dollar");
    EXPECT_EQ(w->itemDic[0].second.count, 150);
    EXPECT_EQ(w->TitleTxt->text(), "Won");
    frame();
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"coins", ""}));  // crystal has no description here

    // The action runs once the window is off the stack.
    bool stackedDuringAction = true;
    // Takes the place of the window's action to record, from inside the call, whether anything is
    // still on the stack. It starts from true so that an action that never runs fails the test.
    w->cb = [&] {
        stackedDuringAction = UIManager::getCurWindowCount() > 0;
        ran.push_back("second");
    };
    w->MakeSure();
    // The first grant's action was replaced by the second request, so "first" must not appear.
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(stackedDuringAction);
}

// A received item reads its name before its count and shows its picture from its bundle's folder.
TEST_F(SampleWindowsTest, AReceivedItemShowsItsNameCountAndPicture) {
    // The dictionary is shared beyond this test, so an empty one is set again at the end.
    Localization::Set("en", Localization::Dictionary{{"item_name_4201", "Experience card"}});
    helpers->rewards["4201"] = {"icon_item", std::string("icon_item_4201"), std::string("x1"),
                                std::string("item_name_4201")};
    GetItemsWindow* w = grant({{"4201", {1, 0}}});
    ASSERT_NE(w, nullptr);
    frame();
    EXPECT_EQ(rows(*w), std::vector<std::string>{"Experience card x1"});
    auto* item = w->itempanel->children().at(0)->gameObject()->GetComponent<GetItem>();
    ASSERT_NE(item, nullptr);
    // The sprite name is the bundle followed by the picture, joined by a slash.
    EXPECT_EQ(item->iconImg->sprite(), "icon_item/icon_item_4201");
    EXPECT_TRUE(item->iconImg->gameObject()->activeSelf());
    EXPECT_EQ(std::count(helpers->calls.begin(), helpers->calls.end(), "loadSprite icon_item/icon_item_4201"),
              1)
        << "fetched from its bundle";

    // A picture its bundle does not hold leaves the row without an icon rather than a missing sprite.
    helpers->missingSprites = {"icon_item_4201"};
    item->itemRefresh("4201", {1, 0});
    EXPECT_FALSE(item->iconImg->gameObject()->activeSelf());
    Localization::Set("en", Localization::Dictionary{});
}

TEST_F(SampleWindowsTest, AWindowOpenedUnderTheGotItemsWindowGoesBelowItAndTheMaskStaysOn) {
    GetItemsWindow* w = grant({{"dollar", {1, 0}}});
    ASSERT_NE(w, nullptr);
    ASSERT_NE(inform({{"informtext", std::string("Hello")}}), nullptr);
    // The last entry is the top of the stack. The later inform window is therefore filed below the
    // item window, which keeps its mask and stays open.
    EXPECT_EQ(manager->windowStack, (std::vector<std::string>{"InformWindow", "GetItemWindow"}));
    EXPECT_TRUE(w->WindowMask->gameObject()->activeSelf());
    EXPECT_EQ(w->state, WindowState::OPEN);
}

TEST_F(SampleWindowsTest, TheBackKeyOnTheLoginFrameWithNoWindowAsksToQuitAtOrder99) {
    // A host that reports the login frame and no running novice task; its actions do nothing, so a
    // quit request cannot end the test run.
    struct Host : UiHost {
        std::string currentFrameKey() override { return "gf_login"; }
        bool noviceTaskRunning() override { return false; }
        void clearLuaWindow(const std::string&) override {}
        void quitApplication() override {}
        void restartGame() override {}
    } host;
    manager->host = &host;
    // The key is queued here and handled by the frame that follows.
    engine::ui::UiSystem::of(*world).input().key(engine::ui::Key::Escape);
    frame();
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(manager->windowStack, (std::vector<std::string>{"InformWindow"}));
    auto* canvas = go->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    // The window sorts by its own order instead of taking that of the parent canvas.
    EXPECT_EQ(canvas->sortingOrder(), 99);
    frame();  // released in the frame before: nothing more happens
    EXPECT_EQ(manager->windowStack.size(), 1u);
    // The host is a local, so the manager must let go of it before the test returns.
    manager->host = nullptr;
}

TEST_F(SampleWindowsTest, ToastsShowAtOnceAndEachGoesAfterItsOwnDelay) {
    frame();  // the container subscribes when it starts
    auto* container = engine::GameObject::Find("UIRoot/Canvas/Messages");
    ASSERT_NE(container, nullptr);
    // Skips inactive children, so a toast that is hidden but still in the container does not count
    // as showing.
    auto toasts = [&] {
        std::vector<std::string> texts;
        for (auto* child : container->transform()->children())
            if (auto* pop = child->gameObject()->GetComponent<MessagePop>();
                pop && child->gameObject()->activeSelf())
                texts.push_back(pop->msgLabel->text());
        return texts;
    };
    // Game time moves by at most the clock's maximum step per frame.
    auto run = [&](double seconds) {
        // Adding 0.5 rounds to the nearest whole number of 0.1 s frames: 1.5 s gives 15.5, cut to
        // 15. A product just below a whole number would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) frame(0.1);
    };
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), std::string("one"), false);
    run(0.5);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), std::string("two"), false);
    // 0.6 s after the first toast and 0.1 s after the second, both are showing.
    run(0.1);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"one", "two"}));
    run(1.5);  // 2.1 s after the first
    EXPECT_EQ(toasts(), (std::vector<std::string>{"two"}));
    // The second toast was still there at 1.6 s and is gone at 2.1 s of its own time, so its delay
    // runs from its own broadcast and not from the first one's.
    run(0.5);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(SampleWindowsTest, APressShowsOnePooledPopUpBesideTheRectAndTheReleaseTakesItBack) {
    engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
    auto* du = DownUpMsgManager::instance();
    ASSERT_NE(du, nullptr);
    auto* canvas = engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW")->transform();
    auto* a = world->createObject("A", canvas)->AddComponent<engine::ui::RectTransform>();
    auto* b = world->createObject("B", canvas)->AddComponent<engine::ui::RectTransform>();
    a->setSizeDelta({100, 40});
    b->setSizeDelta({100, 40});
    // These calls tie a message to each rectangle; the pop-up comes when the rectangle's press
    // entry is invoked.
    du->ShowDownUpMsg(a, a, DownUpMsgMod::OnlyMsg, DownUpMsgDirection::UpLeft, {"Skill A", {}, ""});
    du->ShowDownUpMsg(b, b, DownUpMsgMod::MsgAndImportant, static_cast<DownUpMsgDirection>(15),
                      {"Skill B", {}, "!"});
    frame();
    // Invokes the trigger entry directly, so no pointer position or hit test takes part.
    auto press = [](engine::ui::RectTransform* t, engine::ui::EventTriggerType type) {
        t->gameObject()->GetComponent<engine::ui::EventTrigger>()->entry(type).Invoke();
    };
    press(a, engine::ui::EventTriggerType::PointerDown);
    ASSERT_EQ(du->popList.size(), 1u);
    DownUpShowMod* first = du->popList[0].get();
    EXPECT_EQ(first->msg->text(), "Skill A");
    // UpLeft puts the pop-up's lower right corner, pivot (1, 0), at the middle of the rectangle's
    // top edge: the height is 40, so the edge lies 20 above the centre.
    EXPECT_EQ(du->PivotPoint->pivot(), glm::vec2(1, 0));
    EXPECT_EQ(du->PivotPoint->anchoredPosition(), glm::vec2(0, 20));
    // A direction beyond the twelve keeps the last placement; the newest pop-up goes first.
    press(b, engine::ui::EventTriggerType::PointerDown);
    ASSERT_EQ(du->popList.size(), 2u);
    EXPECT_EQ(du->popList[1]->importantmsg->text(), "!");
    EXPECT_EQ(du->PivotPoint->pivot(), glm::vec2(1, 0));
    // The newest entry is the last in popList, so this release leaves Skill A's pop-up in place.
    press(b, engine::ui::EventTriggerType::PointerUp);
    EXPECT_EQ(du->popList.size(), 1u);
    press(a, engine::ui::EventTriggerType::PointerUp);
    press(a, engine::ui::EventTriggerType::PointerUp);  // nothing left: nothing happens
    EXPECT_TRUE(du->popList.empty());
    // The pop-up is switched off rather than destroyed, so the pointer stays usable and can be
    // compared with the next one handed out.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    press(a, engine::ui::EventTriggerType::PointerDown);
    EXPECT_EQ(du->popList.at(0).get(), first);  // the pool hands the same one out again
}

TEST_F(SampleWindowsTest, TheContentWindowsMainButtonKeepsItOpenOrRunsItsActionOnceItHasClosed) {
    const std::vector<RewardBaseData> rewards{{"dollar", 100, 0, -1, ""}};
    int ran = 0;
    // With an empty reward list the request opens no window at all.
    UIManager::UIMShowShowContentWindow(
        "Shop", {}, "Buy", "", std::nullopt, [&] { ++ran; }, false, true);
    EXPECT_EQ(UIManager::UIMGetOpened(ShowContentWindow::kWindowName), nullptr);  // nothing to list

    // An empty extra text and no extra icon select the layout without the extra part. With the
    // closing flags false, true the window has no CanelButton and stays open after its main
    // button.
    UIManager::UIMShowShowContentWindow(
        "Shop", rewards, "Buy", "", std::nullopt, [&] { ++ran; }, false, true);
    auto* go = UIManager::UIMGetOpened(ShowContentWindow::kWindowName);
    ASSERT_NE(go, nullptr);
    auto* w = go->GetComponent<ShowContentWindow>();
    EXPECT_EQ(w->titleTxt->text(), "Shop");
    EXPECT_TRUE(w->NoExtraButton->activeSelf());
    EXPECT_FALSE(w->HasExtraButton->activeSelf());
    EXPECT_FALSE(w->CanelButton->activeSelf());
    w->MainBtnDown();
    w->MainBtnDown();
    // The window stays open, so each press runs the action again.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(manager->windowStack.size(), 1u);

    // On top, a second request refreshes it in place.
    UIManager::UIMShowShowContentWindow(
        "Chest", rewards, "Open", "x3", std::string("ui_jewe"), [&] { ran += 10; }, true, false);
    EXPECT_EQ(UIManager::UIMGetOpened(ShowContentWindow::kWindowName), go);
    EXPECT_TRUE(w->HasExtraButton->activeSelf());
    EXPECT_EQ(w->ButtonExtraTxt->text(), "x3");
    EXPECT_TRUE(w->CanelButton->activeSelf());
    w->MainBtnDown();
    // 2 from before plus 10: the refreshed action ran once and the old one did not run again.
    EXPECT_EQ(ran, 12);
    EXPECT_TRUE(manager->windowStack.empty());
}

TEST_F(SampleWindowsTest, TheTitleWindowWritesItsTextsAtOnceWhenNoOpenStateWillEnd) {
    // Built by hand with just the two labels and opened directly, so neither a template nor the
    // manager's stack is involved.
    auto* go = engine::GameObject::Create("ContentTitleWindow");
    auto* w = go->AddComponent<ContentTitleWindow>();
    w->Title = world->createObject("Title", go->transform())->AddComponent<engine::ui::Text>();
    w->Content = world->createObject("Content", go->transform())->AddComponent<engine::ui::Text>();
    w->WindowTween = TweenType::ZOOM;
    const WindowParams params{{"title", std::string("Rules")}, {"content", std::string("Be kind")}};
    w->open(&params);
    EXPECT_EQ(w->Title->text(), "Rules");
    EXPECT_EQ(w->Content->text(), "Be kind");
    w->open(nullptr);  // no dictionary leaves them
    EXPECT_EQ(w->title, "Rules");
}

}  // namespace
