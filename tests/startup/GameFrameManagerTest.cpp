/*
 * Drives the frame manager with small frames that write to a shared journal, so the order of loads
 * and unloads can be compared as one list. Frames are registered under a name, entered by that
 * name, and left by a switch or a reset. The current name and the current frame are checked
 * separately, because the name can remain when no frame is registered under it. Further down, a
 * frame drops the registrations from inside its own callbacks, and the login frame's preload
 * coroutine is stepped in an engine world.
 */
#include "startup/GameFrameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/GFLogin.h"
#include "core/EngineWorld.h"
#include "engine/GameObject.h"

namespace game {
namespace {

// Notes every call it receives in a shared journal.
class NotingFrame : public IGameFrame {
public:
    // The journal is held by reference and must outlive the frame.
    NotingFrame(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    void gfLoad() override { journal_.push_back(name_ + ".load"); }
    void gfUnload() override { journal_.push_back(name_ + ".unload"); }
    void OnLevelWasLoaded(const std::string&) override {}
    void gfReady() override {}
    // The co_return makes this a coroutine that ends without reporting progress.
    engine::Routine gfPreload(Callback<float>) override { co_return; }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class GameFrameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"gf_login", "gf_garage"})
            frames.gfmPushFrame(name, std::make_shared<NotingFrame>(name, journal));
    }
    // Declared before the manager, so it is destroyed after the frames that refer to it.
    std::vector<std::string> journal;
    GameFrameManager frames;
};

TEST_F(GameFrameManagerTest, SwitchingUnloadsTheOldFrameAndLoadsTheNewOne) {
    frames.gfmLoad("gf_login");
    frames.gfmLoad("gf_garage");
    // Loading the current name again adds nothing to the journal: three calls leave one load of
    // gf_login, its unload, and one load of gf_garage.
    frames.gfmLoad("gf_garage");
    EXPECT_EQ(journal, (std::vector<std::string>{"gf_login.load", "gf_login.unload", "gf_garage.load"}));
    EXPECT_EQ(frames.gfmGetCurFrameKey(), "gf_garage");
    EXPECT_EQ(frames.gfmGetCurFrame(), frames.gfmGetFrame("gf_garage"));
}

TEST_F(GameFrameManagerTest, ResetLeavesTheFrameSoItCanBeEnteredAgain) {
    frames.gfmReset();  // nothing current: nothing to leave
    EXPECT_TRUE(journal.empty());
    frames.gfmLoad("gf_login");
    frames.gfmReset();
    EXPECT_EQ(frames.gfmGetCurFrameKey(), "");
    // The reset emptied the current name, so this counts as a new entry and not as a repeat.
    frames.gfmLoad("gf_login");
    EXPECT_EQ(journal, (std::vector<std::string>{"gf_login.load", "gf_login.unload", "gf_login.load"}));
}

TEST_F(GameFrameManagerTest, FirstRegistrationWinsAndPopAllKeepsTheCurrentName) {
    IGameFrame* first = frames.gfmGetFrame("gf_login");
    // Had this replaced the first frame, the journal below would read other.load.
    frames.gfmPushFrame("gf_login", std::make_shared<NotingFrame>("other", journal));
    EXPECT_EQ(frames.gfmGetFrame("gf_login"), first);
    frames.gfmLoad("gf_login");
    EXPECT_EQ(journal, std::vector<std::string>{"gf_login.load"});

    frames.gmfPopAll();
    // Only the registrations go. The name stays, but looking it up now yields null.
    EXPECT_EQ(frames.gfmGetCurFrameKey(), "gf_login");
    EXPECT_EQ(frames.gfmGetCurFrame(), nullptr);
}

TEST_F(GameFrameManagerTest, UnknownNameLeavesTheCurrentFrameWithoutCrashing) {
    frames.gfmLoad("gf_login");
    // SetUp registers no such name. The old frame is still unloaded first, which leaves no current
    // frame.
    frames.gfmLoad("gf_entergame");
    EXPECT_EQ(journal, (std::vector<std::string>{"gf_login.load", "gf_login.unload"}));
    EXPECT_EQ(frames.gfmGetCurFrame(), nullptr);
    frames.gfmLoad("gf_garage");  // nothing to unload
    EXPECT_EQ(journal.back(), "gf_garage.load");
}

// Drops every registration, itself included, from inside its own callbacks.
class PoppingFrame : public IGameFrame {
public:
    PoppingFrame(GameFrameManager& frames, std::vector<std::string>& journal)
        : frames_(frames), journal_(journal) {}
    void gfLoad() override { popThenNote("load"); }
    void gfUnload() override { popThenNote("unload"); }
    void OnLevelWasLoaded(const std::string&) override {}
    void gfReady() override {}
    engine::Routine gfPreload(Callback<float>) override { co_return; }

private:
    void popThenNote(const std::string& what) {
        // This drops the manager's registered reference to the frame, and the test keeps none. The
        // next line still reads members, so it relies on the manager holding the frame until the
        // callback returns.
        frames_.gmfPopAll();
        journal_.push_back(name_ + "." + what);
    }
    GameFrameManager& frames_;
    std::vector<std::string>& journal_;
    std::string name_ = "popping";
};

TEST(GameFrameManagerLifetime, AFrameThatDropsTheRegistrationsOutlivesItsOwnCallback) {
    std::vector<std::string> journal;
    GameFrameManager frames;
    frames.gfmPushFrame("a", std::make_shared<PoppingFrame>(frames, journal));
    frames.gfmLoad("a");
    // The load emptied the registrations but left the name "a" current, so this new frame is the
    // one that gets the unload.
    frames.gfmPushFrame("a", std::make_shared<PoppingFrame>(frames, journal));
    frames.gfmLoad("b");  // unloads "a", then finds nothing under "b"
    frames.gfmPushFrame("b", std::make_shared<PoppingFrame>(frames, journal));
    // The name "b" became current without a frame, so the frame registered since then is unloaded
    // without ever being loaded. That gives the second unload in the journal.
    frames.gfmReset();
    EXPECT_EQ(journal, (std::vector<std::string>{"popping.load", "popping.unload", "popping.unload"}));
}

class LoginPreloadTest : public EngineWorld {};

TEST_F(LoginPreloadTest, ReportsTenthsOneFrameApartThenExactlyOne) {
    std::vector<float> reports;
    auto* host = world->createObject("Loading")->AddComponent<engine::Component>();
    GFLogin login;
    host->StartCoroutine(login.gfPreload([&](float p) { reports.push_back(p); }));
    // Twenty frames are more than the eleven reports need, so a surplus report would show up in
    // the size.
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(reports.size(), 11u);
    // Report 9 is only near 1.0, within the tolerance for float tenths; report 10 must equal 1.0
    // exactly.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(reports[i], 0.1f * (i + 1), 1e-5) << i;
    EXPECT_EQ(reports.back(), 1.0f);
}

}  // namespace
}  // namespace game
