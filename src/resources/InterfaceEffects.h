#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace game {

// Writes each vertex's index into the second texture channel of an interface element's mesh, so a
// shader can tell a quad's corners apart: vertex i gets (i >> 1, (i & 1) ^ (i >> 1)).
class VertIndexAsUV1 : public engine::Component {
public:
    // Fills `uv2` of the mesh; leaves it alone while the component is off.
    void ModifyMesh(engine::Mesh& mesh) const;
};

// The camera-focus settings of a model view; read by whoever drives that view.
class LookAtPart : public engine::Component {
public:
    engine::Ref<engine::GameObject> newlookatthing;
    engine::Ref<engine::Transform> midthing;
    float curfiledview = 21;
    float movetime = 0.5f;
    float FrontTimeMessage = 0.2f;
    float moverotationspeed = 15;
    float missfoucerotation = 15;
    float missmove = 10;
    float misslookatthingdestance = 0.01f;
    float tankrotationspeed = 5;
    engine::Ref<engine::Camera> curCamera;
    engine::Ref<engine::GameObject> lookatthing;
    engine::Ref<engine::GameObject> curdragdamp;
    engine::Ref<engine::Transform> TankrotationTrans;
    std::string name;
    glm::vec3 CameraPosition{0.0f};
    bool isDofouce = false;
    float curfiledviewLast = 0;

    static void describe(engine::TypeBuilder<LookAtPart>& t) {
        t.field("newlookatthing", &LookAtPart::newlookatthing)
            .field("midthing", &LookAtPart::midthing)
            .field("curfiledview", &LookAtPart::curfiledview)
            .field("movetime", &LookAtPart::movetime)
            .field("FrontTimeMessage", &LookAtPart::FrontTimeMessage)
            .field("moverotationspeed", &LookAtPart::moverotationspeed)
            .field("missfoucerotation", &LookAtPart::missfoucerotation)
            .field("missmove", &LookAtPart::missmove)
            .field("misslookatthingdestance", &LookAtPart::misslookatthingdestance)
            .field("tankrotationspeed", &LookAtPart::tankrotationspeed)
            .field("curCamera", &LookAtPart::curCamera)
            .field("lookatthing", &LookAtPart::lookatthing)
            .field("curdragdamp", &LookAtPart::curdragdamp)
            .field("TankrotationTrans", &LookAtPart::TankrotationTrans)
            .field("name", &LookAtPart::name)
            .field("CameraPosition", &LookAtPart::CameraPosition)
            .field("isDofouce", &LookAtPart::isDofouce)
            .field("curfiledviewLast", &LookAtPart::curfiledviewLast);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
