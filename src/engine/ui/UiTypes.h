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

struct Bitmap;

// Draws what the screen of the current engine shows: a level with colliders from above under the
// canvases.
Bitmap renderScreen();
// The same, written as a PNG; false when it cannot be written.
bool writeScreenshot(const std::string& file);

// Builds and activates a UI prefab file under `parent`. Unknown component types and fields are
// logged with the object path and a placeholder stands in; a file that cannot be read or parsed is
// logged and gives null.
GameObject* instantiatePrefab(const std::string& file, Transform* parent = nullptr);

}  // namespace engine::ui
