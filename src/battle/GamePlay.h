#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace game {

// One game play of a game-play entry, with a progress from 0 to 100 ticked by a timer.
class IGamePlay {
public:
    virtual ~IGamePlay() = default;
    virtual void gpStart(std::int32_t gpTypeId, const std::string& useItemId) = 0;
    virtual void gpRelease() = 0;
    virtual void gpSuccess() = 0;
};

class GamePlay : public IGamePlay {
public:
    // Makes a game play and prepares its resources (a constructor cannot reach the subclass's own).
    template <class T, class... A>
    static std::unique_ptr<T> create(A&&... args) {
        auto play = std::make_unique<T>(std::forward<A>(args)...);
        play->resPrepareLoad();
        return play;
    }

    // Loads the play, announces it and starts the progress ticks.
    void gpStart(std::int32_t gpTypeId, const std::string& useItemId) final;
    void gpRelease() override;
    void gpSuccess() override { gpCaleGameProcess(); }

    virtual void resPrepareLoad() {}
    virtual std::int64_t gpGetProccessTickTime() { return 1000; }
    virtual void gpCaleGameProcess() {}
    virtual void gpReleaseBabyAndScene() {}
    virtual void gpLoadGameObject() {}
    virtual void gpLoadGameLogic() {}
    virtual std::int32_t gpCheckGameResult() { return 0; }

    const std::string& curUseItemId() const { return useItemId; }
    std::int32_t gameProcess() const { return gameProcess_; }
    // Every assignment is announced (EVT_GP_PROCESS_UPDATE).
    void setGameProcess(std::int32_t value);

    std::int32_t gameplayId = 0;
    std::string useItemId;
    std::uint32_t processTimerId = 0;

private:
    std::int32_t gameProcess_ = 0;
};

}  // namespace game
