/*
 * Flattens one kill into ids, scores and rewards, so that listeners need no protocol records.
 */
#pragma once
#include <cstdint>
#include <string>

namespace game {

// One kill of the killed broadcast, the payload of EVT_BATTLE_KILL.
struct RMKillMsg {
    // Used by the killed broadcast, which fills the fields one by one; what an entry does not name
    // keeps its zero.
    RMKillMsg() = default;
    RMKillMsg(std::int64_t killerId, std::int32_t killerExp, std::int64_t killedId, std::int64_t helperId,
              std::int32_t helperExp, bool revenge, std::int32_t killdollar, std::int32_t killscor,
              std::int32_t helpkillscor, std::string equipno, std::int32_t killcrystal)
        : killerId(killerId),
          killerExp(killerExp),
          killedId(killedId),
          helperId(helperId),
          helperExp(helperExp),
          revenge(revenge),
          killdollar(killdollar),
          killscor(killscor),
          helpkillscor(helpkillscor),
          equipno(std::move(equipno)),
          killcrystal(killcrystal) {}

    // Stays 0 if the entry names neither a tank's user nor a building as killer.
    std::int64_t killerId = 0;
    std::int32_t killerExp = 0;
    // The building's id when a building fell instead of a member.
    std::int64_t killedId = 0;
    std::int64_t helperId = 0;
    std::int32_t helperExp = 0;
    bool revenge = false;
    std::int32_t killdollar = 0;
    std::int32_t killscor = 0;
    std::int32_t helpkillscor = 0;
    std::string equipno;
    std::int32_t killcrystal = 0;
};

}  // namespace game
