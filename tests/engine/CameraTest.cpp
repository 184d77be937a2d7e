/*
 * Checks which camera counts as the main one while cameras are enabled, disabled, retagged and
 * destroyed. The answer depends on the order of enabling, on the tag at the time of asking and on
 * the current engine.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Camera.h"

using namespace engine;

namespace {

Camera* addCamera(const char* name, bool tagged) {
    GameObject* go = GameObject::Create(name);
    if (tagged) go->setTag(Camera::MainCameraTag);
    return go->AddComponent<Camera>();
}

}  // namespace

TEST_F(EngineTest, MainCameraIsTheFirstEnabledOneTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = addCamera("ui", false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = addCamera("first", true);
    Camera* second = addCamera("second", true);
    EXPECT_EQ(Camera::main(), first);

    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->setEnabled(true);  // enabled again: now behind the second
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);

    // This camera was enabled before the others, but the second is inactive and the first loses
    // its tag, so it is now the sole candidate.
    untagged->gameObject()->setTag(Camera::MainCameraTag);  // the tag counts when asked
    first->gameObject()->setTag("Untagged");
    EXPECT_EQ(Camera::main(), untagged);
    Object::DestroyImmediate(untagged->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), second);
}

TEST_F(EngineTest, MainCameraComesFromTheCurrentEngine) {
    Camera* mine = addCamera("mine", true);
    {
        // The inner engine becomes current and knows none of the outer cameras; leaving the block
        // makes the outer one current again.
        Engine other;
        EXPECT_EQ(Camera::main(), nullptr);
        Camera* theirs = addCamera("theirs", true);
        EXPECT_EQ(Camera::main(), theirs);
    }
    EXPECT_EQ(Camera::main(), mine);
}
