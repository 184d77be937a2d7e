/*
 * Opens pop-up windows from the sample templates through UIManager and checks the window stack,
 * masks, texts, buttons, sounds and log lines that result. Most tests ask for an inform window,
 * act on it by a tap or a direct method call, step a frame where needed, and compare the manager's
 * state with the window's own. The loading screen, the game menu, refused names and the list
 * item's pop-over are covered in the same way. State that outlives a window, such as message
 * listeners and the streaming assets path, is put back by the test that changes it.
 */
#include "SampleUi.h"

#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/FunctionWindow.h"
#include "ui/InformWindow.h"
#include "ui/ItemPanel.h"
#include "ui/PointAnywhere.h"
#include "ui/ResLoading.h"
#include "ui/UIManager.h"

using namespace game;

namespace {

class PopupTest : public SampleUiTest {
protected:
    // Sends a press and a release of pointer 0 at one point straight to the event system. The
    // layout is brought up to date first, since the hit test needs current rectangles.
    void tapAt(glm::vec2 at) {
        auto& ui = engine::ui::UiSystem::of(*world);
        ui.ensureLayout();
        ui.events().handle(engine::ui::InputEvent::at(engine::ui::InputEvent::Kind::Down, 0, at));
        ui.events().handle(engine::ui::InputEvent::at(engine::ui::InputEvent::Kind::Up, 0, at));
    }
    // The path must name an existing object with a RectTransform; neither lookup is checked for
    // null.
    glm::vec2 centreOf(const std::string& path) {
        return engine::GameObject::Find(path)
            ->GetComponent<engine::ui::RectTransform>()
            ->screenRect()
            .center();
    }
    // Counts the objects in the tip layer rather than stack entries, so a duplicate window that
    // the stack does not list would still show up.
    int informObjects() {
        int n = 0;
        for (auto* child : UIManager::rootOf(WindowType::WT_TIP)->children())
            n += child->gameObject()->name() == "InformWindow";
        return n;
    }
};

TEST_F(PopupTest, ATapOnTheMaskOutsideTheWindowClosesItAndATapOnTheWindowDoesNot) {
    InformWindow* w = inform({{"informtext", std::string("Masked")}, {"btntext", std::string("OK")}});
    ASSERT_NE(w, nullptr);
    // The mask is dereferenced below, so the test stops here if the template does not supply it.
    ASSERT_TRUE(w->WindowMask);
    EXPECT_NE(w->WindowMask->gameObject()->GetComponent<PointAnywhere>(), nullptr);
    EXPECT_FLOAT_EQ(w->WindowMask->color().a, Window::DefaultMaskColor.a);
    frame();
    tapAt(centreOf("UIRoot/Canvas/WT_TIP/InformWindow/Frame"));
    frame();
    EXPECT_EQ(manager->windowStack, std::vector<std::string>{"InformWindow"});
    // A point near the corner of the screen, clear of the window's frame but covered by the mask.
    tapAt({5, 5});
    frame();
    EXPECT_TRUE(manager->windowStack.empty());
    EXPECT_EQ(UIManager::UIMGetOpened("InformWindow"), nullptr);
}

TEST_F(PopupTest, AWindowOpenedWithoutTheMaskKeepsItSeeThrough) {
    // The request is built by hand because inform() offers no way to turn the mask off. The mask
    // object is still there, with an alpha of 0.
    UIManager::ShowRequest r;
    r.showMask = false;
    r.winType = WindowType::WT_TIP;
    const WindowParams p{{"informtext", std::string("Clear")}};
    UIManager::UIMShowWindow("InformWindow", &p, r);
    auto* w = UIManager::UIMGetOpened("InformWindow")->GetComponent<InformWindow>();
    EXPECT_FLOAT_EQ(w->WindowMask->color().a, 0.0f);
}

TEST_F(PopupTest, InformRequestsEmptyTextsAndTheRefreshOfTheOpenWindow) {
    // An empty message text opens nothing and leaves no entry on the stack, even though a button
    // label is given.
    EXPECT_EQ(inform({{"informtext", std::string()}, {"btntext", std::string("OK")}}), nullptr);
    EXPECT_TRUE(manager->windowStack.empty());

    InformWindow* w = inform({{"informtext", std::string("First")}});
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->defaultBtn->activeSelf());  // no confirm label, no confirm button
    // "ui_canel" of the login texts, in whatever interface language an earlier test left.
    EXPECT_EQ(w->CloseBtnText->text(), Localization::Get("ui_canel", true));

    // Without the refresh flag a second request is dropped; with it the open window takes the texts.
    inform({{"informtext", std::string("Dropped")}, {"btntext", std::string("OK")}});
    EXPECT_EQ(w->InformText->text(), "First");
    // The same window takes all three texts, and the confirm button hidden for lack of a label
    // appears now that there is one.
    inform({{"informtext", std::string("Second")},
            {"btntext", std::string("OK")},
            {"closeStr", std::string("Later")},
            {"updateIfExit", 1}});
    frame();
    EXPECT_EQ(w->InformText->text(), "Second");
    EXPECT_TRUE(w->defaultBtn->activeSelf());
    EXPECT_EQ(w->CloseBtnText->text(), "Later");
    EXPECT_EQ(manager->windowStack, std::vector<std::string>{"InformWindow"});
    // One stack entry and one object: the refresh reused the window instead of making a second.
    EXPECT_EQ(informObjects(), 1);
}

TEST_F(PopupTest, EachButtonCloseSoundsOnceAndTheCloseButtonFallsBackToTheConfirmAction) {
    std::vector<std::string> sounds;
    // The listener writes to a local, so Messenger::Cleanup() has to run before the test returns.
    Messenger::AddListener(gameEventName(GameEvents::EVT_PLAY_UI_AUDIO),
                           Callback<std::string>([&](std::string key) { sounds.push_back(key); }));
    int confirmed = 0;
    const auto confirm = std::function<void()>([&] { ++confirmed; });
    InformWindow* w =
        inform({{"informtext", std::string("A")}, {"btntext", std::string("OK")}, {"Method", confirm}});
    ASSERT_NE(w, nullptr);
    w->InformBtnDown();
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_button_click"});
    EXPECT_EQ(confirmed, 1);
    frame();
    // No close button and no close action: closing runs the confirm action.
    w = inform({{"informtext", std::string("B")}, {"btntext", std::string("OK")}, {"Method", confirm}});
    ASSERT_NE(w, nullptr);
    // The count goes from 1 to 2 for both sounds and confirmations: running the confirm action
    // from the close path adds no second click sound.
    w->CloseBtnMethod();
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_EQ(confirmed, 2);
    EXPECT_TRUE(manager->windowStack.empty());
    Messenger::Cleanup();
}

TEST_F(PopupTest, ACoveredInformWindowStaysVisibleAndOpensAgainWithoutItsOpenState) {
    InformWindow* w = inform({{"informtext", std::string("Under")}});
    ASSERT_NE(w, nullptr);
    // Being covered leaves the window in its OPEN state and clears the flag for playing the
    // opening animation.
    w->ChangeOpenOtherEqual(nullptr);
    EXPECT_EQ(w->state, WindowState::OPEN);
    EXPECT_FALSE(w->playAnimationInOpen);
    // Set after the first open, so finding ZOOM again afterwards shows that reopening did not
    // replace it.
    w->WindowTween = TweenType::ZOOM;
    w->open(nullptr);
    EXPECT_EQ(w->WindowTween, TweenType::ZOOM);
}

TEST_F(PopupTest, ATemplateWithoutItsPartsOpensWithoutThemAndNamesEachMissingField) {
    // The capture is created before the window, so it also holds lines logged while the window is
    // built and opened.
    engine::LogCapture log;
    // A bare inform window: no mask, no buttons, no labels.
    auto* bare = engine::GameObject::Create("BareInform");
    bare->AddComponent<engine::ui::RectTransform>();
    auto* w = bare->AddComponent<InformWindow>();
    const WindowParams p{{"informtext", std::string("Bare")}, {"btntext", std::string("OK")}};
    w->open(&p);
    EXPECT_EQ(w->state, WindowState::OPEN);
    for (const char* field : {"InformText", "InformBtnText", "defaultBtn", "CloseBtn", "WindowMask"})
        EXPECT_EQ(log.count(std::string("template BareInform has no ") + field), 1u) << field;
    // The update meets the same missing parts again, yet the total stays at 5: each field is named
    // once, not on every use.
    w->update(&p);
    EXPECT_EQ(log.count("template BareInform"), 5u);
}

TEST_F(PopupTest, ResLoadingClosesItselfAfterTenSecondsAndASecondRequestRestartsTheTime) {
    engine::LogCapture log;
    UIManager::UIMShowLoading("ResLoading", nullptr);
    ASSERT_NE(UIManager::UIMGetOpened("ResLoading"), nullptr);
    // The raycaster of the shared canvas is switched off while the loading screen shows and must
    // be on again once it closes.
    auto* caster = engine::GameObject::Find("UIRoot/Canvas")->GetComponent<engine::ui::GraphicRaycaster>();
    ASSERT_NE(caster, nullptr);
    EXPECT_FALSE(caster->enabled());                   // no touch reaches the screens below
    for (int i = 0; i < 24; ++i) frame(0.25);          // 6 s
    UIManager::UIMShowLoading("ResLoading", nullptr);  // again while it shows: the same window
    // 15 s have now passed since the first request but 9 s since the second. The screen still
    // showing proves that the second request restarted the ten seconds.
    for (int i = 0; i < 36; ++i) frame(0.25);          // 9 s more
    EXPECT_EQ(manager->currentLoading, "ResLoading");
    EXPECT_EQ(UIManager::rootOf(WindowType::WT_LOADING)->childCount(), 1);
    // Another 2 s bring the time since the second request to 11 s, past the limit.
    for (int i = 0; i < 8; ++i) frame(0.25);
    EXPECT_FALSE(manager->currentLoading);
    EXPECT_EQ(UIManager::UIMGetOpened("ResLoading"), nullptr);
    EXPECT_TRUE(caster->enabled());
    // 12 s more, longer than a whole limit, show that the time-out does not fire again after the
    // screen has closed.
    for (int i = 0; i < 48; ++i) frame(0.25);
    EXPECT_EQ(log.count("ResLoading still shown"), 1u);
}

TEST_F(PopupTest, TheGameMenuThatFailsToLoadKeepsItsNameUntilClosed) {
    engine::LogCapture log;
    UIManager::UIMShowGameMenu();
    // The name is recorded although the load failed, so a close call is still needed to empty it.
    EXPECT_EQ(manager->currentGameMenu, "luaui_GameMenuWindow");
    EXPECT_EQ(log.count("[BUG]load window failure luaui_GameMenuWindow"), 1u);
    UIManager::UIMCloseGameMenuWindow(false);
    EXPECT_FALSE(manager->currentGameMenu);
}

TEST_F(PopupTest, OnlyPlainRegisteredWindowNamesOpen) {
    engine::LogCapture log;
    // A parent path, a subfolder, a space and a trailing newline: each is turned away by the name
    // check.
    for (const char* name : {"../Lang/lang_login", "Panel/InformWindow", "Inform Window", "InformWindow\n"}) {
        UIManager::UIMShowWindow(name, nullptr, {});
        EXPECT_TRUE(manager->windowStack.empty()) << name;
    }
    EXPECT_EQ(log.count("refused window name"), 4u);
    // A well-formed name passes that check and fails at loading instead. The capture spans the
    // whole test, so a count of 1 also shows that none of the four refused names got as far as a
    // load.
    UIManager::UIMShowWindow("NoSuchWindow", nullptr, {});
    EXPECT_TRUE(manager->windowStack.empty());
    EXPECT_EQ(log.count("load window failure"), 1u);
}

}  // namespace

namespace {

// The list item's pop-over from its sample templates.
TEST_F(PopupTest, TheFunctionPopOverFillsTheChosenSideWithItsTextsAndButtons) {
    world->createObject("Pool")->AddComponent<ObjectCachePool>();
    // The path is global to the application, so the old value is kept and set again at the end.
    const std::string previous = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(manager->assetFolder);
    auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/FunctionWindow",
                                              UIManager::rootOf(WindowType::WT_TIP));
    ASSERT_NE(go, nullptr);
    auto* pop = go->GetComponent<FunctionWindow>();
    int pressed = 0;
    // The leading false selects the lower side: downobj is shown and upobj hidden. Two texts and
    // one button with its action follow.
    pop->itemRefresh(FunctionItemInfo{false, {"Level 3", "Online"}, {{"Add friend", [&] { ++pressed; }}}});
    frame();
    EXPECT_FALSE(pop->upobj->activeSelf());
    EXPECT_TRUE(pop->downobj->activeSelf());
    // Gathered in the order of the children, so the comparison checks the order of the rows as
    // well as their texts.
    std::vector<std::string> texts;
    for (auto* item : pop->downtextitems->GetComponentsInChildren<FunctionTextItem>())
        texts.push_back(item->text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"Level 3", "Online"}));
    const auto buttons = pop->downbtnitems->GetComponentsInChildren<FunctionBtnItem>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->btnText->text(), "Add friend");
    // The click goes through the UI event path, so it checks that the button is wired to the
    // action passed in.
    EXPECT_TRUE(engine::ui::click(*buttons[0]->gameObject()));
    EXPECT_EQ(pressed, 1);
    engine::Application::setStreamingAssetsPath(previous);
}

}  // namespace
