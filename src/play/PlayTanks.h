#pragma once
#include <cstdint>
#include <map>
#include <memory>

namespace game {

namespace protocol {
class RoomTank;
}

class PlayRunner;

// The tanks of the room as the runner knows them: each placed where the room records put it, moved by
// the move points handed to it.
class PlayTanks {
public:
    struct Tank {
        float x = 0, y = 0, z = 0;
        float originX = 0, originZ = 0;  // where it entered the room
    };
    explicit PlayTanks(PlayRunner& runner) : runner_(runner) {}
    void create(const std::shared_ptr<protocol::RoomTank>& tank);
    Tank* tank(std::int64_t id);
    const Tank* tank(std::int64_t id) const;
    bool has(std::int64_t id) const { return tanks_.count(id) > 0; }
    void born(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank);
    // Moves the tank to where a birth record puts it, noting nothing.
    void place(const std::shared_ptr<protocol::RoomTank>& tank);
    void addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received);
    void destroy(std::int64_t id);

private:
    PlayRunner& runner_;
    std::map<std::int64_t, Tank> tanks_;
};

}  // namespace game
