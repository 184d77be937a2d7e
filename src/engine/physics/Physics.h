/*
 * Declares the static front of the physics world: ray, sphere and box casts, overlap tests, layer
 * collision settings and gravity. Casts come in up to three forms, which differ in where the
 * answer goes: one RaycastHit, a returned vector, or a span owned by the caller. The class has no
 * data of its own besides constants, so two calls see the same world as long as the current engine
 * stays the same.
 */
#pragma once
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

// Used here only through pointers, so users of this header need the collider headers only when
// they look inside a result.
class Collider;
class TypeRegistry;

// Queries and settings of the current engine's physics world. Masks are signed 32-bit words, bit n for
// layer n; the default mask is every layer but 2. Results come nearest first; the NonAlloc forms keep
// the nearest that fit and allocate nothing once warmed up.
class Physics {
public:
    // This is a mask, not a layer number: 1 << 2 is 4, the bit of layer 2.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Inverting 4 gives -5, every bit set but bit 2. To leave out layer 8 as well, use
    // DefaultRaycastLayers & ~(1 << 8).
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // In two's complement -1 has all 32 bits set, so this takes layer 2 too.
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    // The third argument is the distance, not the mask. An int converts silently to float, so
    // Raycast(o, d, 1 << 8) means a ray 256 long with the default mask; give the distance first to
    // pass a mask.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QTI triggers = QTI::UseGlobal);
    // Returns how many slots were filled, from 0 to results.size(). The caller keeps ownership of
    // the storage behind the span, which must outlive the call.
    static int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction,
                               std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // Takes no distance, since the two points set it, so here the mask does come third.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask = DefaultRaycastLayers,
                         QTI triggers = QTI::UseGlobal);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);

    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius,
                                                 const glm::vec3& direction, float maxDistance = Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QTI triggers = QTI::UseGlobal);
    static int SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Infinity,
                                  int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // The default orientation is the identity: glm's quaternion constructor takes w first.
    // Orientation stands before maxDistance, so a caller that limits the distance must pass a
    // rotation too.
    static bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                        RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                              const glm::vec3& direction,
                                              const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QTI triggers = QTI::UseGlobal);
    // The result span comes before orientation here, unlike the hit-then-orientation order's place
    // in BoxCastAll, which has no output argument.
    static int BoxCastNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                               const glm::vec3& direction, std::span<RaycastHit> results,
                               const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QTI triggers = QTI::UseGlobal);

    // Overlaps default to AllLayers where casts default to DefaultRaycastLayers, so a collider on
    // layer 2 is found here but missed by a default Raycast. Pass the mask explicitly when both
    // must agree.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                             int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                  std::span<Collider*> results,
                                  const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                  int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);

    // Takes layer numbers from 0 to 31, not masks: layer 3 is 3, not 8. The order of the two does
    // not matter, and passing false for ignore lets the layers collide again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // A new world starts at (0, -9.81, 0).
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& g);
};

namespace physics {
// Registers the collider and body types under the names levels use.
void registerTypes(TypeRegistry& types);
}  // namespace physics

}  // namespace engine
