#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "battle/GamePlay.h"

namespace game {

// An entry per game-play type that the game manager hosts, with its numbered game plays.
class IGamePlayEntry {
public:
    virtual ~IGamePlayEntry() = default;
    virtual void gpLoad() = 0;
    virtual void gpUnLoad() = 0;
    virtual void gpFinished() = 0;
    virtual std::int32_t gpTypeId() = 0;
};

class GamePlayEntry : public IGamePlayEntry {
public:
    void gpLoad() override {}
    // Announces the release, ends the current play and finishes.
    void gpUnLoad() override;
    // A memory release of the game manager.
    void gpFinished() override;
    std::int32_t gpTypeId() override { return -1; }
    virtual void resPrepareLoad() {}
    virtual void gpStart(std::int32_t pgId, const std::string& useItemId) {}
    virtual void gpSuccess(std::int32_t gpId) { curGameplayId = 0; }

    bool gpIsPlaying() const { return curGameplayId != 0; }
    GamePlay* pgGetCurGamePlay() const;

    std::int32_t curGameplayId = 0;
    std::map<std::int32_t, std::shared_ptr<GamePlay>> gamePlayMaps;
};

}  // namespace game
