#pragma once
#include <cstdint>

namespace game {

namespace protocol {
class ResponseBase;
enum class Commands : std::int32_t;
}  // namespace protocol

// The base of the network definitions an entity owns: it knows whose requests it sends.
class EntityNetDefine {
public:
    explicit EntityNetDefine(std::int64_t entityId) : eId(entityId) {}
    virtual ~EntityNetDefine() = default;

    virtual void enRequestBase(protocol::Commands command, int sequence) {}
    virtual void enResponseBase(const protocol::ResponseBase& response) {}
    virtual void enSyncPhysics() {}

    std::int64_t eId;
};

}  // namespace game
