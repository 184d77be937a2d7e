#include "UiWorld.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <filesystem>
#include "base/Services.h"
#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HostTypes.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "startup/CompositionRoot.h"
#include "support/TempDir.h"
#include "ui/GameUiTypes.h"
#include "ui/UIManager.h"
#include "ui/UiHost.h"

using namespace game;

namespace {

std::vector<std::string> calls;

// A window that records the manager's hook calls by window name.
class RecWindow : public Window {
public:
    void note(const char* hook) { calls.push_back(gameObject()->name() + "." + hook); }
    void noChangeShow() override { note("noChangeShow"); }
    void ChangeShowHigh() override { note("ChangeShowHigh"); }
    void ChangeShowEqual() override { note("ChangeShowEqual"); }
    void justHidden(engine::GameObject*) override { note("justHidden"); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { note("ChangeOpenOtherHigh"); }
    void NochangeOpenOther(engine::GameObject*) override { note("NochangeOpenOther"); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { note("ChangeOpenOtherEqual"); }
    void open(const WindowParams* params) override {
        Window::open(params);
        lastParams = params ? *params : WindowParams();
    }
    WindowParams lastParams;
    static void describe(engine::TypeBuilder<RecWindow>& t) { t.inherit<Window>(); }
};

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
    void SetUp() override {
        UiWorld::SetUp();
        engine::TypeRegistry::global().add<RecWindow>("RecWindow");
        auto* root = engine::GameObject::Create("UIRoot");
        auto* canvas = world->createObject("Canvas", root->transform());
        canvas->AddComponent<engine::ui::RectTransform>();
        for (const char* n : {"WT_PANEL", "WT_WINDOW", "WT_TIP"})
            world->createObject(n, canvas->transform())->AddComponent<engine::ui::RectTransform>();
        manager = root->AddComponent<UIManager>();
        manager->assetFolder = dir.str();
        manager->host = &host;
        std::filesystem::create_directories(dir.str() + "/Prefab/UI/Panel");
        calls.clear();
    }
    void prefab(const std::string& name, int level, const std::string& extra = "") {
        std::ofstream(dir.str() + "/Prefab/UI/Panel/" + name + ".json")
            << R"({"name": ")" << name << R"(", "components": [{"type": "RectTransform"}, )" << extra
            << R"({"type": "RecWindow", "fields": {"WindowLevel": )" << level
            << R"(, "AnimatNameOut": "out"}}]})";
    }
    Window* show(const std::string& name) {
        UIManager::UIMShowWindow(name, nullptr, {});
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<Window>() : nullptr;
    }

    TempDir dir;
    FakeHost host;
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
    calls.clear();
    ASSERT_TRUE(show("Top"));
    EXPECT_EQ(calls, (std::vector<std::string>{"PopB.ChangeOpenOtherHigh", "PopA.ChangeOpenOtherHigh",
                                               "Full.ChangeOpenOtherEqual"}));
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
    UIManager::ShowRequest again;
    again.openCallback = [&](engine::GameObject*) { ++callbacks; };
    UIManager::UIMShowWindow("PopA", nullptr, again);
    EXPECT_EQ(callbacks, 0);
    again.updateIfExist = 1;
    UIManager::UIMShowWindow("PopA", nullptr, again);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager->windowStack.size(), 1u);

    EXPECT_EQ(show("Missing"), nullptr);
    prefab("Missing", 15);
    EXPECT_NE(show("Missing"), nullptr);
    EXPECT_EQ(show("NoSuchName"), nullptr);
    EXPECT_EQ(manager->windowStack.size(), 2u);
}

TEST_F(UIManagerTest, ACloseWithAnimationEndsAtOnceWithoutACloseStateAndAtTheStateEndWithOne) {
    prefab("Plain", 15);
    prefab("Animated", 15,
           R"({"type": "Animator", "fields": {"stateNames": ["out"], "stateLengths": [0.5]}}, )");
    Window* plain = show("Plain");
    ASSERT_TRUE(plain);
    UIManager::UIMCloseWindow("Plain", true, true);
    EXPECT_EQ(plain->state, WindowState::CLOSE);
    frame();
    EXPECT_EQ(engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/Plain"), nullptr);

    engine::Ref<Window> animated = show("Animated");
    ASSERT_TRUE(animated);
    UIManager::UIMCloseWindow("Animated", true, true);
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

    UIManager::onBackKey();
    auto* inform = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(inform, nullptr);
    EXPECT_EQ(paramOr(&inform->GetComponent<RecWindow>()->lastParams, "uiOrder", 0), 99);

    UIManager::UIMCloseAllWindow(true);
    host.frame = "gf_main";
    host.novice = true;
    UIManager::onBackKey();
    EXPECT_TRUE(manager->windowStack.empty());
}

}  // namespace
