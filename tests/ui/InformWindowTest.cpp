/*
 * Tests the message window in its roles as timed confirmation, network notice, loading screen and
 * reconnect prompt, against the sample assets. Tests open it through the fixture or the window
 * manager, advance frames, press its button or the back key, and check which window remains and
 * which action ran. Quitting and restarting go through a host object that counts the calls, so
 * neither really happens. A last test looks up the window's texts in the sample language data.
 */
#include "SampleUi.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Services.h"
#include "core/ClientConfig.h"
#include "data/Localization.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HostTypes.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "startup/CompositionRoot.h"
#include "ui/GameUiTypes.h"
#include "ui/InformWindow.h"
#include "ui/UIManager.h"
#include "ui/UiHost.h"

using namespace game;

namespace {

// The button depends on whole elapsed seconds: 2.9 s counts as 2 and keeps it hidden, while 3.0 s
// meets the wait of 3000 ms. The label shows the time elapsed, not the time left. Pressing the
// button runs the action once and takes the window off the stack.
TEST_F(SampleUiTest, TheTimedConfirmButtonAppearsOnTheFirstTickWithThreeWholeSecondsElapsed) {
    int confirmed = 0;
    InformWindow* w = inform({{"informtext", std::string("Wait")},
                              {"btntext", std::string("OK")},
                              {"isshowtime", true},
                              {"waittime", std::int64_t{3000}},
                              {"Method", std::function<void()>([&] { ++confirmed; })}});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->defaultBtn && w->showtime);
    frame(1.5);
    frame(1.4);  // 2.9 s
    EXPECT_FALSE(w->defaultBtn->activeSelf());
    frame(0.1);  // 3.0 s
    EXPECT_TRUE(w->defaultBtn->activeSelf());
    EXPECT_EQ(w->showtime->text(), "00:03");
    frame(0.02);
    EXPECT_TRUE(engine::ui::click(*w->defaultBtn));
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(manager->windowStack.empty());
}

TEST_F(SampleUiTest, AScreenshotOfTheInformWindowShowsItsTitleAndBodyInsideTheWindow) {
    InformWindow* w = inform({{"informtext", std::string("Body text here")}, {"btntext", std::string("OK")}});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->InformText && w->TitleText);
    EXPECT_EQ(w->InformText->text(), "Body text here");
    frame(0.02);
    const auto shot = engine::ui::UiSystem::of(*world).render();
    const auto frameRect = engine::GameObject::Find("UIRoot/Canvas/WT_TIP/InformWindow/Frame")
                               ->GetComponent<engine::ui::RectTransform>()
                               ->screenRect();
    int inside = 0, outside = 0;
    // Pixels with all three channels at 200 or more are taken as text. Image rows run downwards
    // while the rectangle's y runs upwards, so the row is flipped and the pixel's centre used: in
    // an image 720 high, row 0 becomes y 719.5.
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const auto p = shot.pixel(x, y);
            if (p.r < 200 || p.g < 200 || p.b < 200) continue;
            (frameRect.contains({x + 0.5f, shot.height - y - 0.5f}) ? inside : outside)++;
        }
    // More than 300 bright pixels show that text was really drawn, and none outside shows that it
    // does not spill over the frame.
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    for (auto* text : {w->TitleText.get(), w->InformText.get()}) {
        const auto r = text->gameObject()->GetComponent<engine::ui::RectTransform>()->screenRect();
        EXPECT_TRUE(frameRect.contains(r.center()));
    }
}

TEST_F(SampleUiTest, NetWindowTextsByStateAndLoadingScreensThatAreNoLongerWanted) {
    // State 9 has no text, yet the window opens with an empty body. Closing it also clears the
    // manager's record of the current network window.
    UIManager::UIMShowNetWindow(9, "OK", {});
    auto* w = UIManager::UIMGetOpened("InformWindow")->GetComponent<InformWindow>();
    EXPECT_EQ(w->InformText->text(), "");
    UIManager::UIMCloseNetWindow(false);
    EXPECT_FALSE(manager->currentNetWindow);

    // Closed before the template arrived (here: the template is missing, so nothing arrives).
    UIManager::UIMShowLoading("NoSuchLoading", nullptr);
    // The wanted name is kept although no window could be opened for it. The next request replaces
    // it, and closing clears both the name and the window.
    EXPECT_EQ(manager->currentLoading, "NoSuchLoading");
    UIManager::UIMShowLoading("InformWindow", nullptr);
    EXPECT_NE(UIManager::UIMGetOpened("InformWindow"), nullptr);
    UIManager::UIMCloseLoading(false);
    EXPECT_FALSE(manager->currentLoading);
    EXPECT_EQ(UIManager::UIMGetOpened("InformWindow"), nullptr);
}

TEST_F(SampleUiTest, TheBackKeyWaitsForTheTimedButtonsThenDoesWhatTheCloseButtonDoes) {
    int confirmed = 0;
    InformWindow* w = inform({{"informtext", std::string("Wait")},
                              {"isshowtime", true},
                              {"waittime", std::int64_t{3000}},
                              {"Method", std::function<void()>([&] { ++confirmed; })}});
    ASSERT_NE(w, nullptr);
    // The back key reports that it was handled, so nothing else acts on it, but the window stays
    // on the stack until the 3 s have passed.
    EXPECT_TRUE(UIManager::triggerWindowCancel());  // taken, but held back
    EXPECT_EQ(manager->windowStack.size(), 1u);
    frame(1.5);
    frame(1.5);
    // No close button and no close action: the back key confirms after closing.
    EXPECT_TRUE(UIManager::triggerWindowCancel());
    EXPECT_TRUE(manager->windowStack.empty());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(SampleUiTest, TheDisconnectWindowsButtonQuitsWithoutClosingIt) {
    // Answers the manager's questions with fixed values and counts the quit requests.
    struct Host : UiHost {
        int quits = 0;
        std::string currentFrameKey() override { return "gf_garage"; }
        bool noviceTaskRunning() override { return false; }
        void clearLuaWindow(const std::string&) override {}
        void quitApplication() override { ++quits; }
        void restartGame() override {}
    } host;
    // The manager keeps a plain pointer to this local object, so it is set back to null before the
    // test ends.
    manager->host = &host;
    UIManager::UIMShowDisconnectWindow();
    auto* w = UIManager::UIMGetOpened("InformWindow")->GetComponent<InformWindow>();
    EXPECT_EQ(manager->currentNetWindow, "InformWindow");
    w->InformBtnDown();
    EXPECT_EQ(host.quits, 1);
    // Quitting leaves the window open, so it still covers the screen while the application shuts
    // down.
    EXPECT_NE(UIManager::UIMGetOpened("InformWindow"), nullptr);
    manager->host = nullptr;
}

}  // namespace

namespace {

// `frame` can be changed during a test, because the current frame decides whether the reconnect
// window may appear.
struct RestartHost : UiHost {
    std::string frame = "gf_battleTeamFree";
    int restarts = 0;
    std::string currentFrameKey() override { return frame; }
    bool noviceTaskRunning() override { return false; }
    void clearLuaWindow(const std::string&) override {}
    void quitApplication() override {}
    void restartGame() override { ++restarts; }
};

TEST_F(SampleUiTest, TheReconnectWindowShowsItsStatesTextAndItsButtonRestartsTheGame) {
    RestartHost host;
    manager->host = &host;
    // A dictionary with just these two entries makes the expected texts independent of the sample
    // language files. It is emptied again at the end.
    Localization::Set("en", {{"connect_state_disconnected", "Lost"}, {"ui_makesure", "OK"}});
    UIManager::UIMShowReconnectWindow(4);
    auto* w = UIManager::UIMGetOpened("InformWindow")->GetComponent<InformWindow>();
    EXPECT_EQ(w->InformText->text(), "Lost");
    EXPECT_EQ(w->InformBtnText->text(), "OK");
    frame();
    EXPECT_TRUE(engine::ui::click(*w->defaultBtn));
    EXPECT_EQ(host.restarts, 1);
    EXPECT_FALSE(manager->currentNetWindow);

    // On the login frame the same call opens nothing, so no network window is recorded.
    host.frame = "gf_login";
    UIManager::UIMShowReconnectWindow(4);
    EXPECT_FALSE(manager->currentNetWindow);
    manager->host = nullptr;
    Localization::Set("en", Localization::Dictionary{});
}

// A request's error shown before the connection was lost, or after it, in place or not, never takes the
// reconnect window's place: its text and button stay, no close by name or back key reaches it, and its
// button still restarts the game.
TEST_F(SampleUiTest, TheReconnectWindowStaysOverEveryLaterMessageAndStillRestarts) {
    RestartHost host;
    manager->host = &host;
    Localization::Set("en", {{"connect_state_disconnected", "Lost"}, {"ui_makesure", "OK"}});
    // This message is open before the connection is lost, which covers the "before" case; the loop
    // below covers "after".
    ASSERT_NE(inform({{"informtext", std::string("Earlier error")}, {"btntext", std::string("OK")}}),
              nullptr);
    UIManager::UIMShowReconnectWindow(4);
    // 0 asks for the message as a new window and 1 for an update of the open one; the reconnect
    // window must withstand both.
    for (const int updateIfExit : {0, 1})
        UIManager::UIMShowInformWindow({{"informtext", std::string("The request is not valid.")},
                                        {"btntext", std::string("Fine")},
                                        {"updateIfExit", updateIfExit}});
    UIManager::UIMCloseWindow("InformWindow", false, false);
    UIManager::onBackKey();
    frame();
    auto* w = UIManager::UIMGetOpened("InformWindow")->GetComponent<InformWindow>();
    EXPECT_EQ(w->InformText->text(), "Lost");
    EXPECT_EQ(w->InformBtnText->text(), "OK");
    // Neither the earlier message nor the later ones are left on the stack, and the reconnect
    // window is not on it either, though it is still open.
    EXPECT_TRUE(manager->windowStack.empty());
    EXPECT_TRUE(UIManager::UIMReconnectWindowShown());
    EXPECT_TRUE(engine::ui::click(*w->defaultBtn));
    EXPECT_EQ(host.restarts, 1);
    EXPECT_FALSE(UIManager::UIMReconnectWindowShown());
    // Once it is gone, messages show as before.
    EXPECT_NE(inform({{"informtext", std::string("Later")}, {"btntext", std::string("OK")}}), nullptr);
    manager->host = nullptr;
    Localization::Set("en", Localization::Dictionary{});
}

// Every text the network-state and inform windows show is in every sample language.
TEST(SampleLanguagesTest, HoldTheConnectStateAndInformTexts) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/lang.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // The file is searched as plain text, not parsed, so this relies on its layout: a line break,
    // one space and the "de" key mark where the first language section ends.
    const auto german = all.find("\n \"de\": {");
    ASSERT_NE(german, std::string::npos);
    std::vector<std::string> keys{"ui_makesure", "ui_canel", "ui_quit_tip", "ui_getitem_title"};
    // The connection texts come from the client's own table, so a state added there is checked
    // here without a change to this list.
    for (const auto& [state, key] : ClientConfig::SERVER_CONNECT_STATE_TO_STRING()) keys.push_back(key);
    // Each key must occur in both halves with a string value, written with one space after the
    // colon.
    for (const std::string& section : {all.substr(0, german), all.substr(german)})
        for (const std::string& key : keys)
            EXPECT_NE(section.find("\"" + key + "\": \""), std::string::npos) << key;
}

}  // namespace
