#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "startup/GameFrameManager.h"

namespace game {

namespace QEventRecord {
class EventRecord;
}

// The running game: a component on the persistent root object and the process-wide singleton. Its
// creation starts the managers in order; its first frame enters the login frame; then it ticks the
// local room, handles pause and resume, restarts and releases on request and cleans up at the end.
class GameManager : public engine::Component {
public:
    static constexpr double GC_INTERVAL_SECONDS = 20.0;

    static inline GameManager* instance = nullptr;
    static inline bool isApplicationPause = false;
    static inline std::int64_t pauseTime = 0;
    // The battle statistics recorder with both logs on (tankclient --battle-stats); off in a release.
    static inline bool battleStats = false;
    static inline bool logOn = false;  // the client's log, without the statistics recorder

    std::unique_ptr<QEventRecord::EventRecord> eventRecord;
    std::string contryStr;
    float lastGC = 0;
    float lastReleaseTime = 0;

    GameManager();
    ~GameManager() override;

    static void describe(engine::TypeBuilder<GameManager>& t) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnLevelWasLoaded(std::string_view levelName) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    bool isInit() const { return isInit_; }
    void gmmGameInit();
    GameFrameManager* gmmGetGameFrameMgr() const { return gfmHandle_.get(); }
    void checkCountry();
    std::string getCurCountry() const;
    std::string getVersion() const;
    // Releases memory at most once per GC_INTERVAL_SECONDS of game time.
    void gmmGC(bool unloadUnusedAssets, bool gc);
    // Only records the request; releases nothing.
    void gmmGC(bool unloadUnusedAssets, bool gc, float delayTime);
    void gmmRelease();
    void gmmSafeClean();
    static void gmmRestartGame();
    void RequestQuit();

private:
    engine::Routine countryLookup();

    std::unique_ptr<GameFrameManager> gfmHandle_;
    bool isInit_ = false;
};

}  // namespace game
