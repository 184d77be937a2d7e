/*
 * Opens the tutorial dialogues, clicks them through and checks which texts appear and when the
 * closing callback runs; the shared tutorial state, the sliding hand and the notice box are tested
 * on their own. A dialogue's course depends on its parameters, the text table and the modelID of
 * the TurManger singleton. That singleton outlives a test, so the fixture resets it before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataTutorial.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "screens/startup_login/TutorialHand.h"
#include "screens/startup_login/TutorialNotice.h"
#include "screens/startup_login/TutorialWindow.h"
#include "ui/UIManager.h"

#include "ScreenWorld.h"

using namespace game;

namespace {

// The tutorial dialogues from the sample templates, with three pages of tutorial 1 and an English
// table of their texts.
class TutorialWindowTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        world->createObject("Timers")->AddComponent<TimerManager>();
        Localization::Set("en", Localization::Dictionary{{"tutorial_1_1", "Hello"},
                                                         {"tutorial_1_2", "Page two"},
                                                         {"tutorial_1_3", "Page three"},
                                                         {"tutorial_1_4", "Page four"},
                                                         {"tip_{0}", "Hi {0}"},
                                                         {"k1", "one"},
                                                         {"k2", "two"},
                                                         {"k3", "three"}});
        TurManger::instance().reset();
        // Set after the reset, which could otherwise undo it.
        TurManger::instance().modelID = 2;
    }
    void TearDown() override {
        TurManger::instance().reset();
        TimerManager::tmmPopAll();
        ScreenWorld::TearDown();
    }
    WindowParams dialogue(int count, bool communication = true) {
        return {
            {"TutorialID", 1},  {"contentkey_pos", 1}, {"communication", communication},
            {"showMask", true}, {"count", count},      {"cb", std::function<void()>([this] { ++closed; })}};
    }
    // Null when no window of that name is open or when it lacks the component W, so the result
    // needs a check before use.
    template <class W>
    W* open(const char* name, const WindowParams& params) {
        UIManager::UIMShowWindow(name, &params, UIManager::ShowRequest());
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // Clicks until the page is whole, then once more; the text shown before that last click.
    std::string turn(TutorialWindow& w) {
        // A click on a half-typed page only completes it, while one on a whole page turns it, so
        // the first click is skipped when the page is already whole.
        if (!w.isFullString) w.ClickAnyWhere();
        frame(0.05);
        // Copied before the second click, since that click may turn the page or close the
        // dialogue.
        const std::string shown = w.typed();
        w.ClickAnyWhere();
        frame(0.05);
        return shown;
    }
    // Not set back within a test, so expected values add up over several dialogues.
    int closed = 0;
};

TEST_F(TutorialWindowTest, APageIsTypedOneCharacterEveryFourHundredthsOfASecond) {
    auto* w = open<TutorialWindow>(TutorialWindow::kWindowName, dialogue(2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TurManger::instance().GetCurTutorialID(), 1);
    // The first character appears with a frame of no length. The next frame, 0.041 s, is just
    // longer than one step and adds exactly one more.
    frame(0.0);
    EXPECT_EQ(w->typed(), "H");
    frame(0.041);
    EXPECT_EQ(w->typed(), "He");
    // A click while typing shows the whole page and turns nothing.
    w->ClickAnyWhere();
    frame(0.041);
    EXPECT_EQ(w->typed(), "Hello");
    EXPECT_TRUE(w->isFullString);
    EXPECT_EQ(w->curTTurID, 1);
}

TEST_F(TutorialWindowTest, CountAndCommunicationDecideWhenTheDialogueCloses) {
    // "count" 2: the first page and two more, then the click closes it and calls back.
    auto* w = open<TutorialWindow>(TutorialWindow::kWindowName, dialogue(2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(turn(*w), "Hello");
    EXPECT_EQ(turn(*w), "Page two");
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(turn(*w), "Page three");
    EXPECT_EQ(closed, 1);
    // Opened at 2, it has moved on by one for each of the two pages after the first.
    EXPECT_EQ(TurManger::instance().modelID, 4);
    // Without communication the first click after a full page closes it.
    TurManger::instance().modelID = 2;
    // The first dialogue left modelID at 4, past the row's three pages; without the step back to 2
    // that limit could close this one too.
    w = open<TutorialWindow>(TutorialWindow::kWindowName, dialogue(2, false));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(turn(*w), "Hello");
    EXPECT_EQ(closed, 2);
}

TEST_F(TutorialWindowTest, TheRowsPageLimitEndsTheDialogue) {
    // Tutorial row 1 of the sample table allows three pages: a page counter past it closes at once.
    const auto table = DataAccessor::instance().tutGetData();
    ASSERT_TRUE(table);
    const int limit = table->getTur(1).cnum;
    // With a limit of 3 this sets 4. The count of 5 would allow more pages, so the close after one
    // page comes from the row's limit.
    TurManger::instance().modelID = limit + 1;
    auto* w = open<TutorialWindow>(TutorialWindow::kWindowName, dialogue(5));
    ASSERT_NE(w, nullptr);
    turn(*w);
    EXPECT_EQ(closed, 1);
}

TEST_F(TutorialWindowTest, TheExDialogueShowsEveryKey) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> pages;
    };
    // The count stays 0 in each case, so the number of pages has to come from the msg keys.
    for (const Case& c : {Case{{"k1"}, {"one"}}, Case{{"k1", "k2"}, {"one", "two"}},
                          Case{{"k1", "k2", "k3"}, {"one", "two", "three"}}}) {
        const int before = closed;
        WindowParams params{{"communication", true},
                            {"showMask", false},
                            {"count", 0},
                            {"msg", c.keys},
                            {"cb", std::function<void()>([this] { ++closed; })}};
        auto* w = open<TutorialWindowEx>(TutorialWindowEx::kWindowName, params);
        ASSERT_NE(w, nullptr);
        // The loop stops at five pages, so a dialogue that doesn't close fails the comparison
        // below instead of running for ever.
        std::vector<std::string> shown;
        while (closed == before && shown.size() < 5) shown.push_back(turn(*w));
        EXPECT_EQ(shown, c.pages);
    }
}

TEST_F(TutorialWindowTest, AMissingTextShowsItsKeyAndEndsTheDialogue) {
    // Replaces the fixture's table. A count of 3 would allow further pages, so it is the missing
    // text that ends the dialogue.
    Localization::Set("en", Localization::Dictionary{{"tutorial_1_1", "Hello"}});
    auto* w = open<TutorialWindow>(TutorialWindow::kWindowName, dialogue(3));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(turn(*w), "Hello");
    EXPECT_EQ(turn(*w), "tutorial_1_2");
    EXPECT_EQ(closed, 1);
}

TEST_F(TutorialWindowTest, AnOpeningWithoutItsParametersShowsNothing) {
    const WindowParams params{{"TutorialID", std::string("1")}};
    auto* w = open<TutorialWindow>(TutorialWindow::kWindowName, params);
    // Either outcome passes: no window at all, or one that stays inactive.
    EXPECT_TRUE(!w || !w->gameObject()->activeSelf());
}

TEST_F(TutorialWindowTest, OnTriggerReadsTrueOnlyForZero) {
    const auto table = DataAccessor::instance().tutGetData();
    ASSERT_TRUE(table);
    for (const auto& row : table->getTurList()) {
        if (row->turId == "tutorial_battle" || row->turId == "tutorial_looklegion") {
            EXPECT_EQ(row->ontrigger, row->turId == "tutorial_battle") << row->turId;
        }
    }
}

// The scene's manager takes over the state the login set before any scene, and hands it back when it goes.
TEST_F(TutorialWindowTest, TheSceneManagerTakesOverTheTutorialStateAndHandsItBack) {
    TurManger::instance().battleTur = true;
    auto* holder = world->createObject("Tutorial");
    // Adding the component makes it the instance, and it must already carry battleTur from above
    // and the modelID 2 set by the fixture.
    auto* manager = holder->AddComponent<TurManger>();
    EXPECT_EQ(&TurManger::instance(), manager);
    EXPECT_TRUE(manager->battleTur);
    EXPECT_EQ(manager->modelID, 2);
    manager->isTuring = true;
    // Destroyed at once so that the state is handed back before the next line; from here on
    // manager is only compared as an address.
    engine::Object::DestroyImmediate(holder);
    EXPECT_NE(&TurManger::instance(), manager);
    EXPECT_TRUE(TurManger::instance().isTuring && TurManger::instance().battleTur);
}

TEST_F(TutorialWindowTest, TheHandSlidesToItsEndInOneSecondAndStartsOver) {
    auto* hand = world->createObject("Hand")->AddComponent<TutorialHand>();
    frame();
    hand->positionRun({0, 0, 0}, {100, 0, 0});
    // 25 frames of 0.02 s make 0.5 s, so the hand is near 50 of 100; one frame moves it by 2,
    // which the margin of 3 covers.
    for (int i = 0; i < 25; ++i) frame(0.02);
    EXPECT_NEAR(hand->transform()->localPosition().x, 50, 3) << "half way after half a second";
    // 52 frames in all are 1.04 s: the first run has ended and the next has barely begun, at about
    // 4.
    for (int i = 0; i < 27; ++i) frame(0.02);
    EXPECT_LT(hand->transform()->localPosition().x, 20) << "back near the start after the end";
    for (int i = 0; i < 23; ++i) frame(0.02);
    EXPECT_GT(hand->transform()->localPosition().x, 30) << "sliding again";
}

TEST_F(TutorialWindowTest, ANoticeBoxShowsItsTextUnderItsTargetFromThePool) {
    auto* templ = world->createObject("TurNotice", nullptr, false);
    templ->AddComponent<TutorialNotice>()->textObj =
        world->createObject("Text", templ->transform())->AddComponent<engine::ui::Text>();
    auto* manager = world->createObject("Notices")->AddComponent<TutorialManager>();
    auto* target = world->createObject("FireButton");
    // noticeTemplate is still unset for this call and the next, so they add no box; only the third
    // call does.
    manager->ShowNotice("k2", target->transform(), {5, 6, 0}, 1, 1);
    manager->ShowNotice("k3", target->transform(), {0, 0, 0}, 1, 2);
    manager->noticeTemplate = templ;
    manager->ShowNotice("k1", target->transform(), {5, 6, 0}, 1, 1);
    // Fatal, because front() on an empty container is undefined.
    ASSERT_EQ(manager->tutorialObjs.size(), 1u) << "nothing without the template";
    engine::GameObject* box = manager->tutorialObjs.front().get();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->transform()->parent(), target->transform());
    EXPECT_EQ(box->transform()->localPosition(), glm::vec3(5, 6, 0));
    EXPECT_EQ(box->GetComponent<TutorialNotice>()->textObj->text(), "one");
}

}  // namespace
