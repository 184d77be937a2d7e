/*
 * Plays simulated pointer and text input against widgets in a small 3D world and checks what
 * moves, fires or is kept. A test adds its widget to the fixture's box or to an object of its own,
 * queues presses and moves, steps frames so they are handled, then reads positions, counters or
 * captured messages. Camera and box are placed so that the screen point 640, 360 lies on the box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "UiWorld.h"
#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "ui/DragDamp.h"
#include "ui/DragItem.h"
#include "ui/ImpClickEvent.h"
#include "ui/InputFieldHelper.h"

namespace game {
namespace {

// A drag item that counts its ends.
class CountingDragItem : public DragItem {
public:
    int ends = 0;
    bool dgiDriaggingEnd() override {
        ++ends;
        return true;
    }
    static void describe(engine::TypeBuilder<CountingDragItem>& t) { t.inherit<DragItem>(); }
};

// A world with a main camera at the origin looking along +z and a box 10 units ahead of it.
class PointerWidgetsTest : public UiWorld {
protected:
    // The base set-up comes first because it provides the world used right after it. The closing
    // frame gives the new objects one step before the test body begins.
    void SetUp() override {
        UiWorld::SetUp();
        auto* cam = world->createObject("Camera");
        cam->setTag(engine::Camera::MainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
        box = world->createObject("Box");
        box->transform()->setPosition({0, 0, 10});
        box->AddComponent<engine::BoxCollider>();
        frame(0.02);
    }
    void TearDown() override {
        // Listeners added by a test capture its locals by reference, so they must be gone before a
        // later test broadcasts.
        Messenger::Cleanup();
        UiWorld::TearDown();
    }
    engine::ui::Input& input() { return engine::ui::Input::current(); }
    // x and y are pixels; z is the depth in front of the camera, 10 for the box where it starts.
    glm::vec3 screenOfBox() const { return camera->WorldToScreenPoint(box->transform()->position()); }

    engine::Camera* camera = nullptr;
    engine::GameObject* box = nullptr;
};

TEST_F(PointerWidgetsTest, ADraggedItemFollowsThePointerAndStopsFiftyPixelsInsideTheScreen) {
    auto* drag = box->AddComponent<CountingDragItem>();
    frame(0.02);
    input().pointerDown({640, 360});
    frame(0.02);
    input().pointerMove({740, 400});
    frame(0.02);
    frame(0.02);
    EXPECT_NEAR(screenOfBox().x, 740, 0.5);
    EXPECT_NEAR(screenOfBox().y, 400, 0.5);
    EXPECT_NEAR(screenOfBox().z, 10, 1e-3);  // at the depth it started
    // One pixel from the right edge and 5 from the bottom. With the margin of 50 the item is held
    // at x = 1280 - 50 = 1230 and y = 50.
    input().pointerMove({1279, 5});
    frame(0.02);
    frame(0.02);
    EXPECT_NEAR(screenOfBox().x, 1280 - DragItem::kScreenMargin, 0.5);
    EXPECT_NEAR(screenOfBox().y, DragItem::kScreenMargin, 0.5);
    // Being held at the margin does not end the drag; the release does, and a further frame must
    // not count it again.
    EXPECT_EQ(drag->ends, 0);
    input().pointerUp({1279, 5});
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(drag->ends, 1);
    // Lifted, the item no longer follows.
    input().pointerMove({640, 360});
    frame(0.02);
    EXPECT_NEAR(screenOfBox().x, 1230, 0.5);
}

TEST_F(PointerWidgetsTest, AnItemThatMayNotBeDraggedEndsAtOnce) {
    auto* drag = box->AddComponent<CountingDragItem>();
    // Cleared before the component's first frame, so no step runs with dragging allowed.
    drag->canDrag = false;
    const glm::vec3 before = box->transform()->position();
    input().pointerDown({640, 360});
    input().pointerMove({900, 360});
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(box->transform()->position(), before);
    EXPECT_EQ(drag->ends, 1);
}

TEST_F(PointerWidgetsTest, ADampedModelCoastsForHalfASecondAfterAFlickOfAxisLengthOne) {
    auto* model = world->createObject("Model");
    auto* damp = world->createObject("View")->AddComponent<DragDamp>();
    damp->targetObj = model->transform();
    // A drag reads this frame's pointer movement: 10 pixels to the left is an axis of 1.
    input().pointerDown({600, 300});
    // This frame makes x = 600 the earlier position, so the next one reports a movement of 590 -
    // 600 = -10 pixels, which becomes an axis of +1.
    frame(0.02);
    input().pointerMove({590, 300});
    frame(0.02);
    engine::ui::PointerEventData e;
    damp->OnDrag(e);
    EXPECT_FLOAT_EQ(damp->axisX, 1.0f);
    EXPECT_FLOAT_EQ(damp->cXY, 1.0f);
    input().pointerUp({590, 300});
    frame(0.02);  // the release step still turns at full factor, then clears the drag
    EXPECT_FALSE(damp->onDrag);
    int coasting = 0;
    // The limit of 1000 steps keeps the test from hanging if the speed never reaches zero.
    while (damp->tempSpeed > 0 && coasting < 1000) {
        frame(0.02);
        ++coasting;
    }
    // Time is counted in steps of 0.02 s, so the tolerance accepts 24 to 26 steps, one either side
    // of the exact 25.
    EXPECT_NEAR(coasting * 0.02, 0.5, 0.021);
    frame(0.02);
    EXPECT_EQ(damp->tempSpeed, 0.0f);
    // Idle, the model keeps its slow spin of half a degree a step.
    const glm::quat before = model->transform()->rotation();
    frame(0.02);
    // The rotation made in one step. The vector part of a unit quaternion has the length sin(angle
    // / 2), so twice its arcsine is the angle, whatever the axis.
    const glm::quat turn = glm::inverse(before) * model->transform()->rotation();
    EXPECT_NEAR(glm::degrees(2 * std::asin(glm::length(glm::vec3(turn.x, turn.y, turn.z)))), 0.5f, 1e-2);
}

TEST_F(PointerWidgetsTest, AFilteredInputFieldDropsEmojiAndKeepsTheRest) {
    auto* go = world->createObject("Input");
    auto* field = go->AddComponent<engine::ui::InputField>();
    go->AddComponent<InputFieldHelper>()->inputObj = field;
    frame();
    field->ActivateInputField();
    // The literal is split after the emoji because a hex escape takes every hex digit that
    // follows: \x80 and b would otherwise be read as one escape.
    field->OnTextInput(
        "a\xF0\x9F\x98\x80"
        "b\xE4\xB8\xAD");  // a, an emoji, b, a basic-plane ideograph
    EXPECT_EQ(field->text(), "ab\xE4\xB8\xAD");
    // U+1F600 is the pair D83D DE00 in UTF-16; its first half alone is no character, and the
    // filter answers 0.
    EXPECT_EQ(InputFieldHelper::filter(0xD83D), 0u);  // a lone surrogate unit
}

TEST_F(PointerWidgetsTest, AClickOnTheColliderFiresEachEventOnTheBusOrAtItsReceiver) {
    auto* click = box->AddComponent<ImpClickEvent>();
    const std::string blank(gameEventName(GameEvents::EVT_UI_LOCK_SHOW));
    const std::string worded(gameEventName(GameEvents::EVT_EQP_UPDATE));
    int bare = 0;
    std::vector<std::vector<std::string>> arrays;
    Messenger::AddListener(blank, Callback<>([&] { ++bare; }));
    Messenger::AddListener(worded, Callback<std::vector<std::string>>(
                                       [&](std::vector<std::string> a) { arrays.push_back(std::move(a)); }));
    // Blank text sends the event with no argument, the null entry is skipped, and " 3:tank " is
    // trimmed and split at the colon, with the event's name put in front: {name, "3", "tank"}.
    click->eventParams = {
        std::make_shared<GameEventParam>(GameEventParam{GameEvents::EVT_UI_LOCK_SHOW, "   ", {}}), nullptr,
        std::make_shared<GameEventParam>(GameEventParam{GameEvents::EVT_EQP_UPDATE, " 3:tank ", {}})};
    // Press and release are both queued before one frame and still make a click.
    input().pointerDown({640, 360});
    input().pointerUp({640, 360});
    frame(0.02);
    EXPECT_EQ(bare, 1);
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(arrays[0], (std::vector<std::string>{worded, "3", "tank"}));
    // A press that ends elsewhere is no click; OnPress fires only for true.
    input().pointerDown({640, 360});
    input().pointerUp({10, 10});
    frame(0.02);
    click->OnPress(false);
    EXPECT_EQ(bare, 1);
    click->OnPress(true);
    EXPECT_EQ(bare, 2);
}

}  // namespace
}  // namespace game
