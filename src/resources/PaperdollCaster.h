#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "resources/ModelInfo.h"

namespace engine {
class GameObject;
}

namespace game::PaperdollSpace {

// The models of an entity's numbered parts (1 turret, 2 chassis, 101 upward for the models of other
// objects). `padSetModel` records which model each part should show; `padRefresh` loads what differs
// from what is shown, one part after another, waiting at most `kPartLoadSeconds` for each, and swaps
// each part's old model for its new one as it arrives. Models are made without a parent: placing them
// is the owner's work, in the finished callback. The paperdoll destroys the models it replaces or
// unloads.
class PaperdollCaster {
public:
    static constexpr double kPartLoadSeconds = 20.0;

    // `master`: the owner's object; the load task runs on it and stops with it.
    explicit PaperdollCaster(engine::GameObject* master);
    ~PaperdollCaster();
    PaperdollCaster(const PaperdollCaster&) = delete;
    PaperdollCaster& operator=(const PaperdollCaster&) = delete;

    // The owner's paint texture name; the paperdoll itself does not read it.
    std::string paintTex;
    // The object that carries the models now; asked for at each load, the master itself when unset. A load
    // finds none: it ends there.
    std::function<engine::GameObject*()> activeObj;
    // Told when a load ends without its finished callback (no model holder, a model that is missing or
    // did not arrive in time, a part given another model meanwhile), so the owner does not wait for it.
    // Not told when a new refresh or the master's end stops the load.
    std::function<void()> loadAbandoned;

    bool padSetModel(int partId, const std::string& modelPath, bool isRefresh,
                     std::function<void()> finishedCB, bool focus);
    void padRefresh(std::function<void()> finishedCB, bool isFocusHD);
    void padUnloadAllModels(std::function<void()> callback, bool isFocus, bool onlyUnloadModel);
    engine::GameObject* spdGetModel(int partId) const;
    // The path of the model shown for the part now (not the one recorded); null when none is.
    const std::string* spdGetModelPath(int partId) const;
    int spdGetPartCount() const { return static_cast<int>(partIdToModelPart_.size()); }
    void padOnStart() {}
    void padOnFini() { loadingPart_.clear(); }
    void spdEnable(bool) {}

    // Busy: a load has parts left to replace.
    bool isBusy() const { return !loadingPart_.empty(); }
    // The recorded model path of each part, in the order they were first recorded.
    const std::vector<std::pair<std::string, int>>& modelPathToPartId() const { return modelPathToPartId_; }

private:
    struct Load;
    engine::Routine loadTask(std::shared_ptr<Load> load, std::function<void()> finishedCB);
    void stopTask();
    void abandon(const std::shared_ptr<Load>& load);
    bool isAssigned(const std::string& path) const;

    engine::Ref<engine::GameObject> master_;
    std::vector<std::pair<std::string, int>> modelPathToPartId_;
    std::map<int, ModelPartData> partIdToModelPart_;
    std::vector<int> loadingPart_;
    bool isDirty_ = false;
    engine::RoutineHandle refreshHandle;
    std::shared_ptr<Load> load_;
};

}  // namespace game::PaperdollSpace
