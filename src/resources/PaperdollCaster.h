#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "resources/ModelInfo.h"

namespace engine {
class GameObject;
}

namespace game::PaperdollSpace {

// Keeps an entity's paper-doll parts (by part id: 1 turret, 2 chassis) up to date with the model paths
// recorded for them. A refresh loads what changed, one part after another, each for at most
// `kPartLoadSeconds`.
class PaperdollCaster {
public:
    static constexpr double kPartLoadSeconds = 20.0;

    explicit PaperdollCaster(engine::GameObject* master);
    ~PaperdollCaster();
    PaperdollCaster(const PaperdollCaster&) = delete;
    PaperdollCaster& operator=(const PaperdollCaster&) = delete;

    bool padSetModel(int partId, const std::string& modelPath, bool refresh, std::function<void()> finished,
                     bool focus);
    void padRefresh(std::function<void()> finished, bool highDefinition);
    void padUnloadAllModels(std::function<void()> callback, bool force, bool onlyModels);
    engine::GameObject* spdGetModel(int partId) const;
    const std::string* spdGetModelPath(int partId) const;
    bool isLoading() const { return static_cast<bool>(routine_) && !routine_.isDone(); }

    std::map<int, ModelInfo> parts;  // the recorded part table

private:
    struct Load;
    engine::Routine refresh(std::shared_ptr<Load> load, std::function<void()> finished);
    void stopLoading();
    void destroyModels();

    engine::Ref<engine::GameObject> master_;
    std::map<int, ModelPartData> loaded_;
    bool dirty_ = false;
    engine::RoutineHandle routine_;
    std::shared_ptr<Load> load_;
};

}  // namespace game::PaperdollSpace
