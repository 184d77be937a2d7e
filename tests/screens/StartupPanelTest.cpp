/*
 * Checks that the startup panel fills in missing volume settings, leaves a stored one alone, and
 * is gone after one frame.
 */
#include "screens/startup_login/StartupPanel.h"

#include <gtest/gtest.h>

#include "core/EngineWorld.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"

namespace game {
namespace {

using StartupPanelTest = EngineWorld;

TEST_F(StartupPanelTest, AFirstRunStoresTheThreeVolumesAtFullAndAStoredZeroStays) {
    engine::PlayerPrefs::DeleteAll();
    // Zero is a real setting here. A default chosen by value instead of by a missing key would
    // overwrite it with 1.
    engine::PlayerPrefs::SetFloat("Audio_BG_Volume", 0.0f);
    world->createObject("StartupPanel")->AddComponent<StartupPanel>();
    // The fallback of -1 tells a key that was not stored from any expected volume.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Audio_UI_Volume", -1), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Audio_Effect_Volume", -1), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Audio_BG_Volume", -1), 0.0f);
    frame();
    EXPECT_EQ(engine::GameObject::Find("StartupPanel"), nullptr);  // it hands over and goes
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace game
