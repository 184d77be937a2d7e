#pragma once
#include <string>

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace engine

namespace engine::ui {

// Registers every component type of the toolkit under the name documents use.
void registerTypes(TypeRegistry& types);

// Draws what the screen of the current engine shows and writes it as a PNG; false when it cannot
// be written.
bool writeScreenshot(const std::string& file);

// Builds and activates a UI prefab file under `parent`. Unknown component types and fields are
// logged with the object path and a placeholder stands in; a file that cannot be read or parsed is
// logged and gives null.
GameObject* instantiatePrefab(const std::string& file, Transform* parent = nullptr);

}  // namespace engine::ui
