/*
 * Shows and closes windows through the manager's static calls and checks the stack, the hooks
 * called and what a press or a rendered pixel meets. Each test writes its windows as JSON prefabs
 * into a temporary folder that the fixture gives the manager as its asset folder, so a prefab has
 * to be written before its window is asked for. Windows from prefab() log their hooks into one
 * shared list; those from drawnPrefab() carry images at known pixels and are probed by raycast.
 * Closing animations move on with frame(), which steps the manual clock.
 */
#include "UiWorld.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>
#include "base/Services.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HostTypes.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "startup/CompositionRoot.h"
#include "support/TempDir.h"
#include "ui/AnimatedWindow.h"
#include "ui/GameUiTypes.h"
#include "ui/UIManager.h"
#include "ui/UiHost.h"

using namespace game;

namespace {

// File-wide because the windows are created from prefabs, which leaves a test no way to hand them
// a list of its own. SetUp empties it, and a test clears it again to drop the hooks that its own
// preparation caused.
std::vector<std::string> calls;

// A window that records the manager's hook calls by window name.
class RecWindow : public Window {
public:
    // Entries read like "PopB.ChangeOpenOtherHigh", so one list shows both which windows were told
    // and in what order. The hook overrides below do not call Window's own versions, so a
    // RecWindow records the call and does nothing else.
    void note(const char* hook) { calls.push_back(gameObject()->name() + "." + hook); }
    void noChangeShow() override { note("noChangeShow"); }
    void ChangeShowHigh() override { note("ChangeShowHigh"); }
    void ChangeShowEqual() override { note("ChangeShowEqual"); }
    void justHidden(engine::GameObject*) override { note("justHidden"); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { note("ChangeOpenOtherHigh"); }
    void NochangeOpenOther(engine::GameObject*) override { note("NochangeOpenOther"); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { note("ChangeOpenOtherEqual"); }
    // Unlike the hooks, this runs the base first, so the window opens as usual. Null params are
    // kept as an empty WindowParams, which lets a test read lastParams without a null check.
    void open(const WindowParams* params) override {
        Window::open(params);
        lastParams = params ? *params : WindowParams();
    }
    WindowParams lastParams;
    // Taking over Window's described fields is what lets a prefab set WindowLevel and the
    // animation names on a RecWindow component.
    static void describe(engine::TypeBuilder<RecWindow>& t) { t.inherit<Window>(); }
};

// A window that hides by its hide state under a window of its level and whose show does nothing, as the
// rating prompt, the military ranks and the content popup are.
class QuietShowWindow : public AnimatedWindow {
public:
    void justShow() override {}
    static void describe(engine::TypeBuilder<QuietShowWindow>& t) { t.inherit<Window>(); }
};

// Gives the manager its answers about the running game. A test steers the back key by changing
// frame and novice; it starts on the login frame with no novice task.
struct FakeHost : UiHost {
    std::string frame = "gf_login";
    bool novice = false;
    int quits = 0;
    std::string currentFrameKey() override { return frame; }
    bool noviceTaskRunning() override { return novice; }
    void clearLuaWindow(const std::string&) override {}
    void quitApplication() override { ++quits; }
    void restartGame() override {}
};

class UIManagerTest : public UiWorld {
protected:
    // The base goes first: it registers the game's UI types, on which the two test windows build,
    // and creates the world that the objects below are put into.
    void SetUp() override {
        UiWorld::SetUp();
        engine::TypeRegistry::global().add<RecWindow>("RecWindow");
        engine::TypeRegistry::global().add<QuietShowWindow>("QuietShowWindow");
        auto* root = engine::GameObject::Create("UIRoot");
        auto* canvas = world->createObject("Canvas", root->transform());
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        // The layers' names are part of the path by which a test looks a window up, such as
        // UIRoot/Canvas/WT_WINDOW/Plain.
        for (const char* n : {"WT_PANEL", "WT_WINDOW", "WT_TIP"}) {
            auto* layer =
                world->createObject(n, canvas->transform())->AddComponent<engine::ui::RectTransform>();
            // Anchors from corner to corner with no extra size stretch the layer over the whole
            // canvas, so a screen-wide window inside it is as large as the screen.
            layer->setAnchorMin({0, 0});
            layer->setAnchorMax({1, 1});
            layer->setSizeDelta({0, 0});
        }
        manager = root->AddComponent<UIManager>();
        manager->assetFolder = dir.str();
        manager->host = &host;
        // Some tests point this path at the sample assets. It is static state that outlives the
        // fixture, so TearDown puts the saved value back.
        shippedAssets = engine::Application::streamingAssetsPath();
        // An ofstream does not create folders; without this the prefab files would not be written
        // and the windows could not load.
        std::filesystem::create_directories(dir.str() + "/Prefab/UI/Panel");
        calls.clear();
    }
    // The text in extra is spliced in before the window component, so it must be empty or end with
    // a comma. AnimatNameOut is "out" in each of these prefabs; whether a state of that name
    // exists depends on an Animator passed in extra.
    void prefab(const std::string& name, int level, const std::string& extra = "") {
        std::ofstream(dir.str() + "/Prefab/UI/Panel/" + name + ".json")
            << R"({"name": ")" << name << R"(", "components": [{"type": "RectTransform"}, )" << extra
            << R"({"type": "RecWindow", "fields": {"WindowLevel": )" << level
            << R"(, "AnimatNameOut": "out"}}]})";
    }
    // A screen-wide window of level `level` whose parts are the given children (JSON objects).
    void drawnPrefab(const std::string& name, int level, const std::string& children,
                     const std::string& extra = "", const std::string& type = "RecWindow") {
        // As in prefab(), extra needs its trailing comma, and children must already be joined by
        // commas. The anchors and the zero sizeDelta stretch the window over its layer, which
        // makes the coordinates of its parts screen pixels.
        std::ofstream(dir.str() + "/Prefab/UI/Panel/" + name + ".json")
            << R"({"name": ")" << name
            << R"(", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
               "sizeDelta": [0, 0]}}, )"
            << extra << R"({"type": ")" << type << R"(", "fields": {"WindowLevel": )" << level
            << R"(, "AnimatNameIn": "WindowIn", "AnimatNameHid": "WindowHid"}}], "children": [)" << children
            << "]}";
    }
    // The hide and entry states of the sample's window templates.
    static constexpr const char* kHideStates =
        R"({"type": "CanvasGroup"}, {"type": "Animator", "fields": {"controller": "window"}}, )";
    // A part at (x, y) from the lower-left corner, w by h pixels, in a colour of alpha `a`.
    static std::string part(const std::string& name, int x, int y, int w, int h, float a) {
        // With both anchors and the pivot at the lower-left corner, anchoredPosition is where the
        // part's own lower-left corner lands. For example x 440, y 160, w 400, h 400 covers 440 to
        // 840 across and 160 to 560 up, centred on (640, 360).
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                "pivot": [0, 0], "anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) +
               ", " + std::to_string(h) + R"(]}}, {"type": "Image", "fields": {"color": [0.2, 0.3, 0.4, )" +
               std::to_string(a) + "]}}]}";
    }
    // What a press at a screen point reaches: the window it falls in, or "".
    static std::string pressed(glm::vec2 at) {
        const auto hit = engine::ui::UiSystem::current().raycast(at);
        // The ray hits an image, which is a child of the window, so the loop climbs from the hit
        // to the nearest object with a Window. Without a hit, t starts null and the loop is
        // skipped.
        for (auto* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent())
            if (t->gameObject()->GetComponent<Window>()) return t->gameObject()->name();
        return "";
    }
    // Looks the window up right after asking for it, so null means that it did not open within the
    // call, for instance because its prefab is absent.
    Window* show(const std::string& name) {
        UIManager::UIMShowWindow(name, nullptr, {});
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<Window>() : nullptr;
    }

    void TearDown() override {
        engine::Application::setStreamingAssetsPath(shippedAssets);
        UiWorld::TearDown();
    }

    TempDir dir;
    std::string shippedAssets;
    FakeHost host;
    // Belongs to the UIRoot object, so it must not be used once the world is torn down.
    UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, ALevel25WindowOverA25_15_15StackHidesTheTwoPopupsAndTellsTheEqualWindow) {
    prefab("Full", 25);
    prefab("PopA", 15);
    prefab("PopB", 15);
    prefab("Top", 25);
    ASSERT_TRUE(show("Full"));
    ASSERT_TRUE(show("PopA"));
    ASSERT_TRUE(show("PopB"));
    // Drops whatever the first three openings logged, so the list holds the effect of Top alone.
    calls.clear();
    ASSERT_TRUE(show("Top"));
    // The stack is told from the top down: PopB and PopA at 15 are below Top's 25 and get the High
    // hook, Full at 25 gets the Equal one.
    EXPECT_EQ(calls, (std::vector<std::string>{"PopB.ChangeOpenOtherHigh", "PopA.ChangeOpenOtherHigh",
                                               "Full.ChangeOpenOtherEqual"}));
    // Windows that were told to hide keep their place; the list runs from the bottom of the stack
    // to its top.
    EXPECT_EQ(manager->windowStack, (std::vector<std::string>{"Full", "PopA", "PopB", "Top"}));

    // Closing the top by name shows the level-25 window again, then the popups above it.
    calls.clear();
    UIManager::UIMCloseWindow("Top", false, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"Full.ChangeShowEqual", "PopA.ChangeShowHigh",
                                               "PopB.ChangeShowHigh"}));
}

TEST_F(UIManagerTest, StackedRequestsAndPendingNamesAreIgnoredAndAFailedLoadBlocksNothing) {
    prefab("PopA", 15);
    ASSERT_TRUE(show("PopA"));
    int callbacks = 0;
    // PopA is already stacked, so a request with the default updateIfExist is dropped and its
    // callback stays uncalled. With the value at 1 the callback runs once, and the window still
    // has a single stack entry.
    UIManager::ShowRequest again;
    again.openCallback = [&](engine::GameObject*) { ++callbacks; };
    UIManager::UIMShowWindow("PopA", nullptr, again);
    EXPECT_EQ(callbacks, 0);
    again.updateIfExist = 1;
    UIManager::UIMShowWindow("PopA", nullptr, again);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager->windowStack.size(), 1u);

    // The first try has no prefab to load. Once the file is written the same name must open, which
    // shows that a failed load does not leave the name blocked as pending.
    EXPECT_EQ(show("Missing"), nullptr);
    prefab("Missing", 15);
    EXPECT_NE(show("Missing"), nullptr);
    EXPECT_EQ(show("NoSuchName"), nullptr);
    // These are PopA and Missing; the failed loads added no entry.
    EXPECT_EQ(manager->windowStack.size(), 2u);
}

TEST_F(UIManagerTest, ACloseWithAnimationEndsAtOnceWithoutACloseStateAndAtTheStateEndWithOne) {
    prefab("Plain", 15);
    // Plain has no Animator, so its close name "out" matches no state. Animated has that state,
    // with a length of 0.5 seconds.
    prefab("Animated", 15,
           R"({"type": "Animator", "fields": {"stateNames": ["out"], "stateLengths": [0.5]}}, )");
    Window* plain = show("Plain");
    ASSERT_TRUE(plain);
    UIManager::UIMCloseWindow("Plain", true, true);
    // The state changes within the close call, while the object's removal is checked after a
    // frame. That is why plain is read before frame() and not after it.
    EXPECT_EQ(plain->state, WindowState::CLOSE);
    frame();
    EXPECT_EQ(engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/Plain"), nullptr);

    // A Ref and not a raw pointer, because the window is destroyed during the test: the Ref then
    // tests false, which the last check relies on.
    engine::Ref<Window> animated = show("Animated");
    ASSERT_TRUE(animated);
    UIManager::UIMCloseWindow("Animated", true, true);
    // 0.2 s is still inside the 0.5 s state, so the window stays open; 0.4 s more makes 0.6 s and
    // passes its end. The extra frame gives the removal time to take effect.
    frame(0.2);
    EXPECT_EQ(animated->state, WindowState::OPEN);
    frame(0.4);
    frame();
    EXPECT_FALSE(animated);
}

TEST_F(UIManagerTest, TheBackKeyClosesTheTopWindowOrAsksToQuitOnTheLoginFrame) {
    prefab("PopA", 15);
    prefab("InformWindow", 15);
    ASSERT_TRUE(show("PopA"));
    UIManager::onBackKey();
    EXPECT_TRUE(manager->windowStack.empty());

    // With the stack now empty and the host on the login frame, the same key opens InformWindow.
    UIManager::onBackKey();
    auto* inform = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(inform, nullptr);
    // The fallback is 0, so a 99 must come from the parameters that the manager passed.
    EXPECT_EQ(paramOr(&inform->GetComponent<RecWindow>()->lastParams, "uiOrder", 0), 99);

    UIManager::UIMCloseAllWindow(true);
    // Away from the login frame and with a novice task running, the key must open nothing.
    host.frame = "gf_main";
    host.novice = true;
    UIManager::onBackKey();
    EXPECT_TRUE(manager->windowStack.empty());
}

TEST_F(UIManagerTest, WindowsUnderAWindowOfTheirLevelOrHigherHideByTheirHideStateUntilItCloses) {
    // The controller "window" named by kHideStates comes with the sample assets, so the path is
    // set before the windows are shown.
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    // The sample's window states on a full-screen list (a MaxWindow), a plain popup over it and a
    // screen whose centre is left open (the visit); a lower-level popup over the screen hides nothing.
    drawnPrefab("List", 25, part("Frame", 20, 15, 1240, 690, 1), kHideStates, "MaxWindow");
    drawnPrefab("Popup", 15, part("Frame", 440, 160, 400, 400, 1), kHideStates, "Window");
    // The four bars leave a hole from x 320 to 960 and y 120 to 600. The point (640, 360) lies in
    // the hole and (100, 360) on the Left bar; Tip, 540 to 740 by 260 to 460, fits inside the
    // hole.
    drawnPrefab("Open", 25,
                part("Top", 20, 600, 1240, 105, 1) + ", " + part("Bottom", 20, 15, 1240, 105, 1) + ", " +
                    part("Left", 20, 120, 300, 480, 1) + ", " + part("Right", 960, 120, 300, 480, 1),
                kHideStates, "MaxWindow");
    drawnPrefab("Tip", 10, part("Frame", 540, 260, 200, 200, 1), kHideStates, "Window");
    ASSERT_TRUE(show("List") && show("Popup"));
    EXPECT_EQ(pressed({640, 360}), "Popup");
    // This point is outside Popup's frame but on List's, so List still takes presses beside a
    // lower-level popup.
    EXPECT_EQ(pressed({100, 100}), "List");

    ASSERT_TRUE(show("Open"));
    // Nothing of them shows in its open centre nor takes a press there or under its frame.
    EXPECT_EQ(pressed({640, 360}), "");
    EXPECT_EQ(pressed({100, 360}), "Open");
    // A press alone would miss a window that is still drawn but no longer hit, so the pixel is
    // also compared with the black that the render starts from.
    EXPECT_EQ(engine::ui::UiSystem::current().render({0, 0, 0, 1}).pixel(640, 360),
              glm::u8vec4(0, 0, 0, 255));
    ASSERT_TRUE(show("Tip"));
    EXPECT_EQ(pressed({640, 360}), "Tip");
    EXPECT_EQ(pressed({100, 360}), "Open") << "a MaxWindow stays under a lower window";
    UIManager::UIMCloseWindow("Tip", false, false);

    UIManager::UIMCloseWindow("Open", false, false);
    frame();
    EXPECT_EQ(pressed({640, 360}), "Popup");
    EXPECT_EQ(pressed({100, 100}), "List");
    EXPECT_NE(engine::ui::UiSystem::current().render({0, 0, 0, 1}).pixel(640, 360),
              glm::u8vec4(0, 0, 0, 255));

    // A hidden full-screen window brought back to the top shows there; the one now under it hides.
    ASSERT_TRUE(show("Open"));
    // The stack is List, Popup, Open at this point. With updateIfExist at 1 the request moves List
    // to the top, where a plain one would be dropped.
    UIManager::ShowRequest refresh;
    refresh.updateIfExist = 1;
    UIManager::UIMShowWindow("List", nullptr, refresh);
    EXPECT_EQ(pressed({640, 360}), "List");
    // Open's Left bar covers this point too, so the answer shows that List has taken its place.
    EXPECT_EQ(pressed({100, 360}), "List");
}

// A refresh that brings such a window back to the top shows it there, though its own show does nothing.
TEST_F(UIManagerTest, AWindowWhoseShowDoesNothingShowsWhenARefreshBringsItBackToTheTop) {
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    drawnPrefab("Quiet", 15, part("Frame", 440, 160, 400, 400, 1), kHideStates, "QuietShowWindow");
    // Cover's frame holds both probed points, Quiet's holds just (640, 360). The empty result at
    // (100, 100) in the end therefore tells a hidden Cover from one that merely lies behind Quiet.
    drawnPrefab("Cover", 15, part("Frame", 20, 15, 1240, 690, 1), kHideStates, "Window");
    ASSERT_TRUE(show("Quiet") && show("Cover"));
    EXPECT_EQ(pressed({640, 360}), "Cover");
    UIManager::ShowRequest refresh;
    refresh.updateIfExist = 1;
    UIManager::UIMShowWindow("Quiet", nullptr, refresh);
    EXPECT_EQ(manager->windowStack, (std::vector<std::string>{"Cover", "Quiet"}));
    EXPECT_EQ(pressed({640, 360}), "Quiet");
    EXPECT_EQ(pressed({100, 100}), "");  // the cover now hides under it
}

TEST_F(UIManagerTest, APanelUnderWindowsKeepsTheCanvasGroupValuesItSetsMeanwhile) {
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    drawnPrefab("HudPanel", 1, part("Frame", 0, 0, 1280, 720, 1), kHideStates, "Window");
    drawnPrefab("Full", 25, part("Frame", 0, 0, 1280, 720, 1), kHideStates, "MaxWindow");
    // Panels are opened by their own call, yet UIMGetOpened finds them by name as it does windows.
    UIManager::UIMShowPanel("HudPanel", nullptr);
    auto* group = UIManager::UIMGetOpened("HudPanel")->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(show("Full"));
    // The panel locks itself while the window is over it (the battle panel's fire lock does so).
    group->setAlpha(0.5f);
    group->setInteractable(false);
    // Closing must leave the group as the panel last set it. Writing back the values from before
    // Full opened would undo both changes.
    UIManager::UIMCloseWindow("Full", false, false);
    frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
}

}  // namespace
