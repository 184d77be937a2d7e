#pragma once
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/ui/Bitmap.h"

namespace engine {

class Camera;

// The world seen through a camera in perspective, as a screenshot of a battle shows it: the static
// colliders as solids and the models of the layers whose top-down style shows models, in the top-down
// view's colours, lit from above, far faces first. Faces turned away from the camera are not drawn, so a
// camera inside a model sees out of it. The UI drawn over it projects world points with the same camera.
class CameraView : public Facility {
public:
    explicit CameraView(Engine& engine) : engine_(engine) {}
    static CameraView& of(Engine& engine) { return engine.facility<CameraView>(); }

    // The camera the screen is seen through; none: the level from above.
    void setCamera(Camera* camera) { camera_ = camera; }
    // Null once it is gone or switched off.
    Camera* camera() const;

    ui::Bitmap render(const Camera& camera, int width, int height,
                      glm::vec4 sky = {0.62f, 0.72f, 0.80f, 1.0f}) const;

private:
    Engine& engine_;
    Ref<Camera> camera_;
};

}  // namespace engine
