/*
 * Checks how the movement axes are chosen between the keyboard and a joystick. A script setting
 * decides whether the keyboard axes are read at all; when they are, a non-zero keyboard value wins
 * and a zero one lets the joystick through. The setting's answer is held for the rest of the frame
 * in which it was asked, so the tests step the engine to make a change show. Axis values and the
 * joystick pointer are static state that TearDown clears.
 */
#include "core/InputUtils.h"

#include <gtest/gtest.h>

#include "core/ScriptBridge.h"
#include "engine/InputAxes.h"
#include "support/TestServices.h"

namespace game {
namespace {

struct FixedStick : IJoyStick {
    glm::vec2 at;
    glm::vec2 position() const override { return at; }
};

class InputUtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::InputAxes::reset();
        // The pointer may aim at the fixture's `stick`, which is destroyed soon after TearDown;
        // left set, it would dangle in the next test.
        InputUtils::joystick = nullptr;
    }
    void keyCodeMove(bool on) {
        scripts().answer = [on](std::string_view function, const ScriptValues&) {
            return function == "GameSetting.IsUseKeyCodeMove" ? ScriptValues{on} : ScriptValues{};
        };
    }
    // The fake script machine is stood in on first use, so a test that never calls this runs with
    // none.
    fakes::Scripts& scripts() {
        if (!scripts_) scripts_ = &world.fake<ScriptMachine, fakes::Scripts>();
        return *scripts_;
    }
    TestServices world;
    fakes::Scripts* scripts_ = nullptr;
    FixedStick stick;
};

TEST_F(InputUtilsTest, KeyboardAxisWinsOverTheJoystickUnlessItIsZero) {
    stick.at = {0.25f, -0.75f};
    InputUtils::joystick = &stick;
    engine::InputAxes::setAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), 0.5f);  // no script machine: the keyboard is read
    // The vertical axis was never set and reads 0, so the joystick's y comes through; the result
    // is also left in the static `vertical`.
    EXPECT_FLOAT_EQ(InputUtils::getVertical(), -0.75f);
    EXPECT_FLOAT_EQ(InputUtils::vertical, -0.75f);

    InputUtils::joystick = nullptr;
    EXPECT_FLOAT_EQ(InputUtils::getVertical(), 0.0f);
}

TEST_F(InputUtilsTest, KeyCodeMoveIgnoresTheKeyboardAxes) {
    engine::InputAxes::setAxis("Horizontal", 1.0f);
    keyCodeMove(true);
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), 0.0f);
    stick.at = {-0.5f, 0.0f};
    InputUtils::joystick = &stick;
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), -0.5f);
    world.engine().step();
    keyCodeMove(false);
    world.engine().step();
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), 1.0f);
}

// The setting is asked once a frame: a flip mid-battle holds for the rest of the frame's steps and
// shows from the next frame on, both ways.
TEST_F(InputUtilsTest, AFlippedKeyCodeMoveShowsFromTheNextFrame) {
    engine::InputAxes::setAxis("Horizontal", 0.5f);
    engine::InputAxes::setAxis("Vertical", -1.0f);
    // Counts every call into the scripts, whatever the function asked for.
    int asked = 0;
    bool on = false;
    scripts().answer = [&](std::string_view function, const ScriptValues&) {
        ++asked;
        return function == "GameSetting.IsUseKeyCodeMove" ? ScriptValues{on} : ScriptValues{};
    };
    // The first pass flips the setting from off to on, the second from on to off; each pass reads
    // the axes in two frames.
    for (const bool flipTo : {true, false}) {
        world.engine().step();
        EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), flipTo ? 0.5f : 0.0f);
        on = flipTo;
        EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), flipTo ? 0.5f : 0.0f) << "same frame";
        EXPECT_FLOAT_EQ(InputUtils::getVertical(), flipTo ? -1.0f : 0.0f) << "same frame";
        world.engine().step();
        EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), flipTo ? 0.0f : 0.5f) << "next frame";
        EXPECT_FLOAT_EQ(InputUtils::getVertical(), flipTo ? 0.0f : -1.0f) << "next frame";
    }
    EXPECT_EQ(asked, 4);  // once in each of the four frames that read the axes

    engine::InputAxes::reset();  // an axis found before a reset reads the reset value
    world.engine().step();
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), 0.0f);
    engine::InputAxes::setAxis("Horizontal", -0.25f);
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), -0.25f);
}

}  // namespace
}  // namespace game
