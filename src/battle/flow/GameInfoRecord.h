#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "services/room_team/HitParams.h"
#include "services/room_team/RoomTeamServices.h"

namespace game::protocol {
class RoomTank;
}

namespace game {

// A switchable diagnostic recorder of battle statistics: per member the score before and after the
// battle, kills, deaths and assists, damage per second and harm; for every hit of the local player it
// rebuilds the client-side damage formula from the tables and logs it, and at the end of a battle it
// logs a report of the whole battle. Off by default; it changes nothing in the battle.
class GameInfoRecord {
public:
    enum class RecordType { BEFORE_BATTLE_SCORE = 0, AFTER_BATTLE_SCORE = 1, BATTLE_KDA = 2, BATTLE_DPS = 3 };
    using HitParams = game::HitParams;
    using KDA = std::array<std::int32_t, 3>;  // kills, deaths, assists

    // One analysed hit of the local player.
    struct HitInfo {
        std::int64_t shotUserId = 0;
        std::int64_t targetUserId = 0;
        std::int32_t damage = 0;
        bool critical = false;
        float playerAttack = 0, playerAttackBonusValue = 0, playerAttackBonusPercent = 0,
              targetDefineRate = 0, playerAttackdamp = 0, playerAttackradiusdamp = 0, playerHarmfloat = 0,
              playerCritical = 0, hitHarmPercent = 0;
    };

    // The record of one battle.
    struct BattleInfo {
        std::map<std::int64_t, std::int32_t> beforeScore, afterScore, dpsScore, harmScore;
        std::map<std::int64_t, KDA> kdaScore, kdaScoreNow;
        std::map<std::int64_t, std::int32_t> dpsScoreNow, harmScoreNow;
        std::stack<HitInfo> hitInfos;
        HitInfo curHitInfo;
    };

    static inline std::vector<BattleInfo> battleInfos;
    // The current battle's record; none after the switch went off until the next Start.
    static std::optional<BattleInfo> battleInfo;
    static inline bool lastRefresh = true;
    static inline std::map<std::string, std::int32_t> _bulletInfo;

    static bool isRecord() { return _isRecord; }
    // Switching off also drops the current record.
    static void setRecord(bool on);

    static void Start();
    static void pushBulletInfo(const std::string& bulletId, std::int32_t harmIndex);
    static void RecordBeforeBattleScore(std::int64_t uId, std::int32_t value);
    static void RecordKDANow(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a);
    static void RecordDPSNow(std::int64_t uId, std::int32_t value);
    static void RecordHarmNow(std::int64_t uId, std::int32_t value);
    static void RecordAfterBattleScore(std::int64_t uId, std::int32_t value);
    static void RecordKDA(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a);
    static void RecordDPS(std::int64_t uId, std::int32_t value);
    static void RecordHarm(std::int64_t uId, std::int32_t value);
    static void msgDamage(HitParams hitParams);
    static void _onCheckPlayerAttackBonus(const protocol::RoomTank& shotTank, HitInfo& hitInfo);
    static std::string getUserId(std::int64_t uId);
    static void Finished();

    // The harm the client formula gives for an analysed hit, truncated toward zero.
    static std::int32_t computeHarm(const HitInfo& hit);
    // The report of the current record as Finished logs it.
    static std::string report();

private:
    static inline bool _isRecord = false;
    static inline bool listening_ = false;
};

inline std::optional<GameInfoRecord::BattleInfo> GameInfoRecord::battleInfo = GameInfoRecord::BattleInfo{};

// The room service's recorder: the static recorder above.
class GameInfoRecorder final : public RoomBattleRecorder {
public:
    void Start() override { GameInfoRecord::Start(); }
    void pushBulletInfo(const std::string& bulletId, std::int32_t harmIndex) override {
        GameInfoRecord::pushBulletInfo(bulletId, harmIndex);
    }
    void RecordBeforeBattleScore(std::int64_t uId, std::int32_t value) override {
        GameInfoRecord::RecordBeforeBattleScore(uId, value);
    }
    void RecordKDANow(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a) override {
        GameInfoRecord::RecordKDANow(uId, k, d, a);
    }
    void RecordDPSNow(std::int64_t uId, std::int32_t value) override {
        GameInfoRecord::RecordDPSNow(uId, value);
    }
    void RecordHarmNow(std::int64_t uId, std::int32_t value) override {
        GameInfoRecord::RecordHarmNow(uId, value);
    }
    void RecordAfterBattleScore(std::int64_t uId, std::int32_t value) override {
        GameInfoRecord::RecordAfterBattleScore(uId, value);
    }
    void RecordKDA(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a) override {
        GameInfoRecord::RecordKDA(uId, k, d, a);
    }
    void RecordDPS(std::int64_t uId, std::int32_t value) override { GameInfoRecord::RecordDPS(uId, value); }
    void RecordHarm(std::int64_t uId, std::int32_t value) override { GameInfoRecord::RecordHarm(uId, value); }
    void Finished() override { GameInfoRecord::Finished(); }
};

}  // namespace game
