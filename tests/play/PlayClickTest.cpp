/*
 * Plays scripts of a single click step against a small canvas and checks which buttons the step
 * may press. The fixture builds a shown, a hidden and a covered image; play wraps the step in a
 * script and feeds PlayRunner its own time, with one frame after each update. The result is the
 * runner's status and its failure text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine_ui/UiFixture.h"
#include "play/PlayRunner.h"
#include "play/PlayScript.h"

namespace {

// A click step reaches what a player could press, and only that: a shown button, not a hidden one, not
// one another picture covers.
class PlayClick : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::ui::Canvas* root = canvas();
        image(root, "Shown", {100, 50}, {1, 1, 1, 1}, {-300, 0});
        hidden = image(root, "Hidden", {100, 50}, {1, 1, 1, 1}, {0, 0})->gameObject();
        hidden->SetActive(false);
        image(root, "Covered", {100, 50}, {1, 1, 1, 1}, {300, 0});
        // Same centre as Covered but twice its width and height, so no part of that image is left
        // free.
        image(root, "Cover", {200, 100}, {0, 0, 0, 1}, {300, 0});
        frame();
    }
    // Runs a file of one click step until it ends or `seconds` pass.
    game::PlayRunner::Status play(const std::string& step, double seconds, double showHiddenAt = -1) {
        runner = std::make_unique<game::PlayRunner>(
            game::PlayScript::parse("{\"steps\": [\n" + step + "\n]}"),
            [this](const std::string& line) { lines.push_back(line); },
            game::PlayRunner::Options{false, false});
        runner->start(0);
        auto status = game::PlayRunner::Status::Running;
        // Time is counted here and not taken from a clock. A step that has not ended after
        // `seconds` comes back as Running.
        for (double now = 0; now <= seconds && status == game::PlayRunner::Status::Running; now += 0.1) {
            // The object is shown before the update, so the same round can already press it. The
            // default of -1 leaves it hidden.
            if (showHiddenAt >= 0 && now >= showHiddenAt) hidden->SetActive(true);
            status = runner->update(now);
            frame(0.1);
        }
        return status;
    }
    engine::GameObject* hidden = nullptr;
    std::unique_ptr<game::PlayRunner> runner;
    std::vector<std::string> lines;
};

TEST_F(PlayClick, OnlyWhatAPlayerCouldPressIsClicked) {
    using Status = game::PlayRunner::Status;
    struct Case {
        std::string step;
        Status status;
        std::string failure;
    } cases[] = {
        {R"({"do": "touch", "click": "Canvas/Shown"})", Status::Passed, ""},
        {R"({"do": "touch", "click": "Canvas/Hidden"})", Status::Failed,
         "line 2: Canvas/Hidden is inactive, hidden or covered: a player cannot press it"},
        {R"({"do": "touch", "click": "Canvas/Covered"})", Status::Failed,
         "line 2: Canvas/Covered is inactive, hidden or covered: a player cannot press it"},
        {R"({"do": "touch", "click": "Canvas/Missing"})", Status::Failed,
         "line 2: no object at Canvas/Missing"},
        {R"({"do": "touch", "click": "Canvas/Hidden", "within": 1})", Status::Failed, "took longer than 1 s"},
    };
    for (const Case& c : cases) {
        // Three seconds is more than the one second of the "within" case, so that step runs out of
        // its own time before the loop ends.
        EXPECT_EQ(play(c.step, 3), c.status) << c.step;
        // Looks for the words anywhere in the failure, so a case may leave out the text around
        // them.
        EXPECT_NE(runner->failure().find(c.failure), std::string::npos)
            << c.step << ": " << runner->failure();
    }
}

TEST_F(PlayClick, WithinWaitsForTheObjectToShow) {
    // The object shows after 0.5 s, inside the 2 s that the step may wait.
    EXPECT_EQ(play(R"({"do": "touch", "click": "Canvas/Hidden", "within": 2})", 3, 0.5),
              game::PlayRunner::Status::Passed)
        << runner->failure();
}

}  // namespace
