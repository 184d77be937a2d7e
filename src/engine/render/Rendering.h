#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Screen.h"

namespace engine {

class Camera;
class Renderer;
class TypeRegistry;

// The engine's cameras and renderers, and the culling pass after LateUpdate: a
// renderer is visible while an enabled camera's mask has its layer and its bounds meet that camera's
// frustum; each change sends "OnBecameVisible" or "OnBecameInvisible" to the renderer's object.
class Rendering : public Facility {
public:
    explicit Rendering(Engine& engine);
    ~Rendering() override;

    // The screen is the engine's one Screen, which the UI toolkit lays out against too.
    glm::ivec2 screenSize() const { return {Screen::width(), Screen::height()}; }
    void setScreenSize(glm::ivec2 size) { Screen::SetResolution(size.x, size.y, Screen::fullScreen()); }

    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    void addRenderer(Renderer& renderer);
    // A visible renderer leaving is told at once that it is no longer seen.
    void removeRenderer(Renderer& renderer);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    void cull();
    static bool seenBy(const Camera& camera, const Renderer& renderer);

private:
    Engine& engine_;
    Engine::SystemId system_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
};

namespace render {
// Registers the mesh and renderer types under the names levels use.
void registerTypes(TypeRegistry& types);
}  // namespace render

}  // namespace engine
