/*
 * Drives the event system with made-up pointer, key and script input and checks which object
 * reacts, in what order and with what state. The tests queue input and then call frame(), which
 * delivers it and brings control states and tints up to date. They share one target in the middle
 * of the screen, whose probe logs events as words, so that whole sequences can be compared.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"

using namespace engine::ui;

namespace {

// Notes every pointer event it receives.
class Probe : public engine::Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IScrollHandler {
public:
    // Holds events in order of arrival and is not cleared here, so a test that checks two gestures
    // has to clear it in between.
    std::vector<std::string> seen;
    void OnPointerEnter(PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { seen.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
    void OnScroll(PointerEventData& e) override {
        seen.push_back("scroll " + std::to_string(int(e.scrollDelta.y)));
    }
};

class EventTest : public UiTest {
protected:
    // The frame at the end lays out the target before a test starts, at x 540..740 and y 310..410;
    // the positions used below count on that.
    void SetUp() override {
        UiTest::SetUp();
        root = canvas();
        target = image(root, "Target", {200, 100}, {1, 1, 1, 1});
        probe = target->gameObject()->AddComponent<Probe>();
        frame();
    }
    // Queues a whole press, move and release and runs them in a single frame. The handlers still
    // see each step in order, and the log ends with an exit although the release was over the
    // target.
    void gesture(glm::vec2 from, glm::vec2 to) {
        input().pointerDown(from);
        input().pointerMove(to);
        input().pointerUp(to);
        frame();
    }
    Canvas* root = nullptr;
    Image* target = nullptr;
    Probe* probe = nullptr;
};

TEST_F(EventTest, AMoveBelowTheDragThresholdIsAClickAndOneBeyondIsADrag) {
    // Four pixels stay under the default threshold, and so does the (4, 4) move further down,
    // about 5.7 pixels long; 30 pixels go beyond it.
    gesture({640, 360}, {644, 360});
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    probe->seen.clear();
    gesture({640, 360}, {670, 360});
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "end", "exit"}));

    // Without any drag handler the moved press still is no click.
    target->gameObject()->GetComponent<Probe>()->setEnabled(false);
    auto* button = target->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&](const engine::Argument&) { ++clicks; });
    gesture({640, 360}, {670, 360});
    EXPECT_EQ(clicks, 0);
    gesture({640, 360}, {644, 364});
    EXPECT_EQ(clicks, 1);
    // With the limit lowered to 2, the same 4 pixel move is no longer a click, so the count stays
    // at 1.
    EventSystem::current().pixelDragThreshold = 2;
    gesture({640, 360}, {644, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, EventsBubbleToTheNearestHandlerAndReleaseElsewhereIsNoClick) {
    Image* child = image(target, "Child", {50, 50}, {1, 0, 0, 1});
    frame();
    input().pointerDown({640, 360});
    frame();
    // The child has no handler of its own, so the press belongs to the target, the nearest
    // ancestor that has one.
    EXPECT_EQ(EventSystem::current().pointer(0)->pointerPress.get(), target->gameObject());
    input().pointerMove({720, 390});  // still on the target, off the child
    input().pointerUp({900, 600});    // released beside it
    frame();
    // Moving from the child to the bare target adds no exit and no second enter, as the target
    // contains both. The exit comes when the pointer leaves for (900, 600), while the drag goes on
    // until the release.
    EXPECT_EQ(probe->seen,
              (std::vector<std::string>{"enter", "down", "begin", "drag", "exit", "drag", "up", "end"}));
    EXPECT_EQ(handlerOf<IPointerClickHandler>(child->gameObject()), target->gameObject());
    input().scroll({640, 360}, {0, 3});
    frame();
    EXPECT_EQ(probe->seen.back(), "scroll 3");
}

TEST_F(EventTest, CanvasGroupsAndRaycastTargetsDecideWhatThePointerReaches) {
    Image* cover = image(root, "Cover", {400, 400}, {0, 0, 1, 1});
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    frame();
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, cover->gameObject());
    group->setBlocksRaycasts(false);
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, target->gameObject());
    group->setBlocksRaycasts(true);
    cover->setRaycastTarget(false);
    EXPECT_EQ(ui().raycast({640, 360}).gameObject, target->gameObject());
    EXPECT_FALSE(click("Canvas/Cover"));

    // A group that is not interactable disables its buttons; a faded one draws blended.
    auto* button = target->gameObject()->AddComponent<Button>();
    auto* targetGroup = target->gameObject()->AddComponent<CanvasGroup>();
    int clicks = 0;
    button->onClick.AddListener([&](const engine::Argument&) { ++clicks; });
    targetGroup->setInteractable(false);
    // The click reports success because the target was hit; the group's setting stops the button,
    // not the ray.
    EXPECT_TRUE(click("Canvas/Target"));
    EXPECT_EQ(clicks, 0);
    frame();
    EXPECT_EQ(button->state(), SelectionState::Disabled);
    targetGroup->setInteractable(true);
    targetGroup->setAlpha(0.5f);
    EXPECT_TRUE(click("Canvas/Target"));
    EXPECT_EQ(clicks, 1);
    // A clear cover no longer hides the target, so the pixel at (700, 360) shows the target's own
    // blending.
    cover->setColor({0, 0, 0, 0});
    frame();
    const glm::u8vec4 p = at(screenshot(), 700, 360);
    EXPECT_NEAR(p.r, 128, 6);  // white at half alpha over black (a tinted, selected button)
    ui().setRaycastEnabled(false);
    EXPECT_FALSE(click("Canvas/Target"));
}

// A control keeps the groups' answer between frames; each kind of change above it is seen at once.
TEST_F(EventTest, AControlSeesEveryChangeOfTheGroupsAboveIt) {
    RectTransform* panel = rect(root, "Panel", {300, 300});
    RectTransform* other = rect(root, "Other", {300, 300});
    auto* button = image(panel, "Button", {100, 50}, {1, 1, 1, 1})->gameObject()->AddComponent<Button>();
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // Writes the field's memory directly and then calls wrote() to announce the change, since a
    // plain write by address tells nobody. The field has to be a bool, as the cast is unchecked.
    const auto writeField = [](CanvasGroup& g, const char* name, bool value) {
        const engine::FieldInfo* f = engine::TypeRegistry::global().find("CanvasGroup")->findField(name);
        *static_cast<bool*>(f->address(g)) = value;
        f->wrote(g);
    };
    EXPECT_TRUE(button->IsInteractable());
    group->setInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    group->setEnabled(false);
    EXPECT_TRUE(button->IsInteractable());
    group->setEnabled(true);
    EXPECT_FALSE(button->IsInteractable());
    writeField(*group, "interactable", true);
    EXPECT_TRUE(button->IsInteractable());

    // A group higher up, one that ignores it, and a new parent without either.
    auto* top = root->gameObject()->AddComponent<CanvasGroup>();
    // The nearer group allows the button at this point, so the refusal comes from the canvas: one
    // refusing group on the way up is enough.
    top->setInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    writeField(*group, "ignoreParentGroups", true);
    EXPECT_TRUE(button->IsInteractable());
    writeField(*group, "ignoreParentGroups", false);
    top->setInteractable(true);
    // The panel refuses again before the move, so that leaving it for a parent outside has an
    // effect that can be seen.
    group->setInteractable(false);
    button->transform()->SetParent(other, false);
    EXPECT_TRUE(button->IsInteractable());
    other->transform()->SetParent(panel, false);
    EXPECT_FALSE(button->IsInteractable());
    engine::Object::DestroyImmediate(group);
    EXPECT_TRUE(button->IsInteractable());

    // Below a plain transform, whose new parent the UI is not told of.
    auto* plain = world->createObject("Plain", other);
    button->transform()->SetParent(plain->transform(), false);
    EXPECT_TRUE(button->IsInteractable());
    auto* closed = rect(root, "Closed", {10, 10})->gameObject()->AddComponent<CanvasGroup>();
    closed->setInteractable(false);
    // The closed group sits on another branch and does not matter until the plain object moves
    // below it.
    EXPECT_TRUE(button->IsInteractable());
    plain->transform()->SetParent(closed->transform(), false);
    EXPECT_FALSE(button->IsInteractable());
    frame();
    EXPECT_EQ(button->state(), SelectionState::Disabled);
}

// The tint follows by the next frame whatever changed the state without telling the control: a group
// above it, a field written by a document or a script, a new target; a control switched off and on
// again is shown at once.
TEST_F(EventTest, AControlsTintFollowsChangesItIsNotToldOf) {
    RectTransform* panel = rect(root, "Panel", {300, 300});
    Image* look = image(panel, "Button", {100, 50}, {1, 1, 1, 1});
    auto* button = look->gameObject()->AddComponent<Button>();
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The value's type has to match the field exactly, since the cast uses decltype(value); that
    // is why the colour is passed as a glm::vec4. A failed assertion leaves this lambda, not the
    // test.
    const auto write = [&](const char* name, auto value) {
        const engine::FieldInfo* f = engine::TypeRegistry::global().find("Button")->findField(name);
        ASSERT_NE(f, nullptr) << name;
        *static_cast<decltype(value)*>(f->address(*button)) = value;
        f->wrote(*button);
    };
    frame();
    const float normal = look->tint().r;
    group->setInteractable(false);
    frame();
    EXPECT_EQ(button->state(), SelectionState::Disabled);
    EXPECT_LT(look->tint().a, 1.0f);
    group->setInteractable(true);
    frame();
    EXPECT_EQ(button->state(), SelectionState::Normal);
    EXPECT_EQ(look->tint().r, normal);

    write("interactable", false);
    frame();
    EXPECT_EQ(button->state(), SelectionState::Disabled);
    write("interactable", true);
    write("normalColor", glm::vec4(0.5f, 0.5f, 0.5f, 1));
    frame();
    EXPECT_NEAR(look->tint().r, 0.5f, 1e-6);

    Image* other = image(panel, "Other", {100, 50}, {1, 1, 1, 1});
    // The new graphic has to take over the current tint although the button's state has not
    // changed.
    button->setTargetGraphic(other);
    frame();
    EXPECT_NEAR(other->tint().r, 0.5f, 1e-6);

    // No frame runs between these calls and the check, so enabling has to pick up the group's
    // refusal by itself.
    group->setInteractable(false);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->state(), SelectionState::Disabled);
}

TEST_F(EventTest, ButtonTintsShowTheStateAndEventTriggersRaiseTheirEntries) {
    auto* button = target->gameObject()->AddComponent<Button>();
    auto* trigger = target->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> raised;
    trigger->entry(EventTriggerType::PointerDown).AddListener([&](const engine::Argument&) {
        raised.push_back("down");
    });
    trigger->entry(EventTriggerType::PointerClick).AddListener([&](const engine::Argument&) {
        raised.push_back("click");
    });
    input().pointerDown({640, 360});
    frame();
    EXPECT_EQ(button->state(), SelectionState::Pressed);
    EXPECT_LT(target->tint().r, 0.8f);
    input().pointerUp({640, 360});
    frame();
    EXPECT_EQ(raised, (std::vector<std::string>{"down", "click"}));
    EXPECT_EQ(button->state(), SelectionState::Selected);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), target->gameObject());
    input().key(Key::Return);  // submitting the selected button presses it
    int clicks = 0;
    // This listener joins after the mouse click and after the key was queued, so the single count
    // comes from the key, which is handled in the next frame.
    button->onClick.AddListener([&](const engine::Argument&) { ++clicks; });
    frame();
    EXPECT_EQ(clicks, 1);
    input().pointerDown({10, 10});  // pressing nothing takes the selection away
    input().pointerUp({10, 10});
    frame();
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    EXPECT_EQ(button->state(), SelectionState::Normal);
}

TEST_F(EventTest, AnInputScriptFeedsStepsAtTheirFrames) {
    auto* button = target->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&](const engine::Argument&) { ++clicks; });
    // Frame numbers count from the load, starting at 1; the frame already run by SetUp does not
    // shift them. The named click falls in the second frame, and the down and up pair in the third
    // makes another click.
    input().loadScript(R"([{"frame": 2, "click": "Canvas/Target"},
                           {"frame": 3, "down": [640, 360]}, {"frame": 3, "up": [640, 360]}])",
                       "script");
    frame();
    EXPECT_EQ(clicks, 0);
    frame();
    EXPECT_EQ(clicks, 1);
    frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(input().scriptDone());
    // Malformed scripts throw at load, before a frame runs: not an array, no frame number, a point
    // with one coordinate, an unknown key, an unknown action, and text that is not JSON.
    for (const char* bad : {R"({"frame": 1})", R"([{"down": [1, 2]}])", R"([{"frame": 1, "down": [1]}])",
                            R"([{"frame": 1, "key": "Nope"}])", R"([{"frame": 1, "fly": 1}])", "not json"})
        EXPECT_THROW(input().loadScript(bad, "bad"), engine::EngineError) << bad;
}

}  // namespace
