/*
 * Copies the coordinates one to one between scene vectors and protocol records, with no axis swap
 * or scaling; fromScene makes a new record for each call.
 */
#include "protocol/room/RoomVectors.h"

#include "protocol/room/room_records.h"

namespace game::protocol {

glm::vec3 RoomVectors::toScene(const RoomVector3f& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

std::shared_ptr<RoomVector3f> RoomVectors::fromScene(const glm::vec3& vector) {
    auto result = std::make_shared<RoomVector3f>();
    result->set_x(vector.x);
    result->set_y(vector.y);
    result->set_z(vector.z);
    return result;
}

}  // namespace game::protocol
