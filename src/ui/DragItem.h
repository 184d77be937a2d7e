#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// A 3D object dragged under the finger: a press on its collider starts a drag that follows the
// pointer at the object's depth, each fixed step, until the pointer is lifted. The object stays 50
// pixels inside the screen's edges; the hooks let a derived item refuse a move or react to the ends.
class DragItem : public engine::Component {
public:
    static constexpr float kScreenMargin = 50;

    bool canDrag = true;
    engine::Transform* mTranform = nullptr;

    void OnStart();
    // Where the object may go: the position moved back inside the margins when its screen point
    // lies outside them, else the position itself.
    glm::vec3 dgiFitNewWordPos(const glm::vec3& position) const;
    static glm::vec2 dgiIgnoreZ(const glm::vec3& position) { return {position.x, position.y}; }

    virtual bool dgiDraggingBegin() { return true; }
    virtual bool dgiDriaggingEnd() { return true; }
    // True to accept the move to `position`.
    virtual bool dgiDrigging(const glm::vec3& position) {
        (void)position;
        return true;
    }

    void OnMouseDown();

    static void describe(engine::TypeBuilder<DragItem>& t);

protected:
    void Start() override { OnStart(); }

private:
    engine::Routine dragging();
};

}  // namespace game
