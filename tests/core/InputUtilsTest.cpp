#include "core/InputUtils.h"

#include <gtest/gtest.h>

#include "core/ScriptBridge.h"
#include "engine/InputAxes.h"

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
        InputUtils::joystick = nullptr;
        ScriptBridge::setHandler(nullptr);
    }
    void keyCodeMove(bool on) {
        ScriptBridge::setHandler([on](std::string_view function, const ScriptValues&) {
            return function == "GameSetting.IsUseKeyCodeMove" ? ScriptValues{on} : ScriptValues{};
        });
    }
    FixedStick stick;
};

TEST_F(InputUtilsTest, KeyboardAxisWinsOverTheJoystickUnlessItIsZero) {
    stick.at = {0.25f, -0.75f};
    InputUtils::joystick = &stick;
    engine::InputAxes::setAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), 0.5f);  // no script machine: the keyboard is read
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
    keyCodeMove(false);
    EXPECT_FLOAT_EQ(InputUtils::getHorizontal(), 1.0f);
}

}  // namespace
}  // namespace game
