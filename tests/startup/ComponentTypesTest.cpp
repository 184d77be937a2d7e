/*
 * Builds a prefab from JSON text that names its components only as strings, then looks up each one
 * by its C++ type to show that the type registry could create it.
 */
#include <gtest/gtest.h>

#include "core/DelayDisable.h"
#include "core/EngineWorld.h"
#include "core/FPS.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/TypeRegistry.h"
#include "platform/BrevantoManager.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

using ComponentTypesTest = EngineWorld;

// Types that no code adds by hand: they come only from scene data.
constexpr auto kPrefab = R"({"name": "Holder", "components": [
    {"type": "DelayDisable"}, {"type": "FPS"}, {"type": "BrevantoManager"}]})";

TEST_F(ComponentTypesTest, TypesNamedOnlyInSceneDataLoad) {
    // The registry must know the names before the JSON is turned into objects.
    registerComponentTypes(engine::TypeRegistry::global());
    engine::GameObject* holder = engine::Object::Instantiate(engine::Prefab::parse(kPrefab, "holder.json"));
    // The lines below dereference holder, so a null ends the test here.
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<DelayDisable>(), nullptr);
    EXPECT_NE(holder->GetComponent<FPS>(), nullptr);
    EXPECT_NE(holder->GetComponent<BrevantoManager>(), nullptr);
}

}  // namespace
}  // namespace game
