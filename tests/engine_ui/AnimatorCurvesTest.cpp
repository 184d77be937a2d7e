/*
 * Plays animator states read from JSON controllers and checks how their curves drive a canvas
 * group's alpha and touch blocking. Each test gets a temporary assets folder, into which
 * fadingPanel() writes the fade controller before an animator names it. The tests then play
 * states, advance frames by set times and read the group, ray hits and screenshots. The last test
 * covers controllers that cannot be parsed or found.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TempDir.h"

using namespace engine::ui;

namespace {

class AnimatorCurvesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The assets path is static and outlives the test, so the old one is kept here and put
        // back in TearDown.
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(assets.str());
    }
    void TearDown() override {
        engine::Application::setStreamingAssetsPath(saved);
        UiTest::TearDown();
    }

    // A red panel with a canvas group, animated by the fade controller below.
    struct FadingPanel {
        Image* panel;
        CanvasGroup* group;
        engine::Animator* animator;
    };
    FadingPanel fadingPanel();

    TempDir assets;
    std::string saved;
};

// A fade to nothing over 0.2 s that stops taking touches at once, and a state that shows it again.
constexpr const char* kFade = R"({"states": [
  {"name": "Hid", "length": 0.2, "curves": [
    {"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.2, 0]]},
    {"path": "", "type": "CanvasGroup", "property": "blocksRaycasts", "keys": [[0, 0]]},
    {"path": "Missing", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0]]}]},
  {"name": "In", "curves": [
    {"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1]]},
    {"path": "", "type": "CanvasGroup", "property": "blocksRaycasts", "keys": [[0, 1]]}]}]})";

AnimatorCurvesTest::FadingPanel AnimatorCurvesTest::fadingPanel() {
    // The animator knows the controller as "fade", which stands for animators/fade.json under the
    // assets path. The file is written before the name is set, so it is there whenever the
    // animator looks for it.
    assets.write("animators/fade.json", kFade);
    Image* panel = image(canvas(), "Panel", {400, 400}, {1, 0, 0, 1});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* animator = panel->gameObject()->AddComponent<engine::Animator>();
    animator->controller = "fade";
    return {panel, group, animator};
}

TEST_F(AnimatorCurvesTest, AControllerStateSetsTheCanvasGroupFromItsPlayUntilItEnds) {
    auto [panel, group, animator] = fadingPanel();
    frame();
    ASSERT_TRUE(animator->hasState("Hid"));
    // The panel is found in the middle of the screen before the fade, so the empty answer after
    // Play is due to the state.
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, panel->gameObject());

    // Play applies the keys at time 0 itself, so blocksRaycasts turns false before a frame passes.
    // The curve for the path "Missing" has no object to act on and must not disturb the others.
    animator->Play("Hid");
    EXPECT_FALSE(group->blocksRaycasts()) << "at once, not on the next frame";
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, nullptr);
    frame(0.1);
    // After 0.1 s of the 0.2 s fade from 1 to 0, alpha is halfway, at 0.5.
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
    // The time is now 0.25 s, past the last key; alpha must stop at that key's 0 and not run on
    // below it.
    frame(0.15);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_TRUE(near(at(screenshot(), 640, 360), {0, 0, 0}));

    // An ended state leaves the group to the object's own code.
    group->setAlpha(0.3f);
    // If the ended state still wrote its last key, alpha would be back at 0 after this frame.
    frame(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);

    animator->Play("In");
    // Read before any frame, so the value comes from Play itself.
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    frame();
    EXPECT_TRUE(near(at(screenshot(), 640, 360), {255, 0, 0}));
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, panel->gameObject());
}

TEST_F(AnimatorCurvesTest, AStateItsListsRetimeKeepsWhatTheControllerStateSets) {
    auto [panel, group, animator] = fadingPanel();
    animator->stateNames = {"Hid"};
    // The two lists go together by index and give "Hid" a length of 0.5 s in place of the
    // controller's 0.2.
    animator->stateLengths = {0.5f};
    std::vector<std::string> ended;
    animator->onStateEnd([&](const std::string& s) { ended.push_back(s); });
    animator->Play("Hid");
    // At 0.3 s the curves are past their last key at 0.2 but the state is not over: alpha rests at
    // 0 and no end is reported. Had the keys been stretched to the new length, alpha would be 0.4.
    frame(0.3);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "the fade keeps its own keys";
    EXPECT_TRUE(ended.empty());
    // 0.6 s in all is past the length of 0.5, and the end must be reported exactly once.
    frame(0.3);
    EXPECT_EQ(ended, std::vector<std::string>{"Hid"});
}

TEST_F(AnimatorCurvesTest, ABadOrMissingControllerIsNamedAndLeavesTheAnimatorWithoutItsStates) {
    struct Case {
        const char* text;
        // A part of the message that tells the user what is wrong, so the wording around it may
        // change freely.
        const char* says;
    };
    for (const Case& bad : {
             Case{"[]", "\"states\""},
             Case{R"({"states": [{"length": 1}]})", "no name"},
             Case{R"({"states": [{"name": "A", "length": -1}]})", "negative"},
             Case{R"({"states": [{"name": "A", "curves": [{"type": "Image", "property": "color",
                  "keys": [[0, 1]]}]}]})",
                  "Image.color"},
             Case{R"({"states": [{"name": "A", "curves": [{"type": "CanvasGroup", "property": "alpha",
                  "keys": [[0.5, 1], [0, 0]]}]}]})",
                  "time order"},
             Case{R"({"states": [{"name": "A", "curves": [{"type": "CanvasGroup", "property": "alpha",
                  "keys": [[0]]}]}]})",
                  "[time, value]"},
         }) {
        SCOPED_TRACE(bad.text);
        try {
            engine::AnimatorController::parse(bad.text, "bad.json");
            // Reached only if parse returns normally, which means that bad text was taken as
            // valid.
            ADD_FAILURE() << "accepted";
        } catch (const engine::EngineError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.says), std::string::npos) << e.what();
        }
    }

    auto* animator = engine::GameObject::Create("Lost")->AddComponent<engine::Animator>();
    animator->controller = "nowhere";
    // Playing a state of a controller that cannot be found must not throw; the animator simply has
    // no such state.
    animator->Play("In");
    frame();
    EXPECT_FALSE(animator->hasState("In"));
    auto* escaping = engine::GameObject::Create("Out")->AddComponent<engine::Animator>();
    // A name that climbs out of the animators folder gives no states either, and asking for one
    // does not throw.
    escaping->controller = "../outside";
    EXPECT_FALSE(escaping->hasState("In"));
}

}  // namespace
