#include "resources/PaperdollCaster.h"

#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/TemplateLibrary.h"

namespace game::PaperdollSpace {

// What one running refresh shares with the load answers that may arrive after it stopped.
struct PaperdollCaster::Load {
    bool stopped = false;
    bool answered = false;
    engine::GameObject* templ = nullptr;
};

PaperdollCaster::PaperdollCaster(engine::GameObject* master) : master_(master) {}

PaperdollCaster::~PaperdollCaster() {
    stopLoading();
}

bool PaperdollCaster::padSetModel(int partId, const std::string& modelPath, bool refresh,
                                  std::function<void()> finished, bool) {
    parts[partId] = ModelInfo(modelPath, "", partId);
    dirty_ = true;
    if (refresh) padRefresh(std::move(finished), false);
    return true;
}

void PaperdollCaster::stopLoading() {
    if (load_) load_->stopped = true;
    load_.reset();
    if (routine_ && !routine_.isDone() && master_) master_->transform()->StopCoroutine(routine_);
    routine_ = {};
}

void PaperdollCaster::padRefresh(std::function<void()> finished, bool) {
    if (!master_) return;
    if (isLoading()) {
        stopLoading();
        destroyModels();
    }
    if (!dirty_) {
        Logger::LogWarning("paperdoll refresh without a change", "yellow");
        return;
    }
    load_ = std::make_shared<Load>();
    routine_ = master_->transform()->StartCoroutine(refresh(load_, std::move(finished)));
}

engine::Routine PaperdollCaster::refresh(std::shared_ptr<Load> load, std::function<void()> finished) {
    const auto wanted = parts;
    for (const auto& [partId, info] : wanted) {
        auto have = loaded_.find(partId);
        if (have != loaded_.end() && have->second.model && have->second.modelPath == info.modelPath) continue;
        if (have != loaded_.end()) {
            if (have->second.model) engine::Object::Destroy(have->second.model.get());
            loaded_.erase(have);
        }
        if (info.modelPath.empty()) continue;
        load->answered = false;
        load->templ = nullptr;
        TemplateLibrary::current().load(info.modelPath, info.modelPath, [load](engine::GameObject* templ) {
            if (load->stopped) return;
            load->answered = true;
            load->templ = templ;
        });
        const double until = engine::Engine::currentClock().time() + kPartLoadSeconds;
        while (!load->answered && engine::Engine::currentClock().time() < until) co_await engine::NextFrame{};
        if (!load->answered) {
            Logger::LogWarning("paperdoll part load timed out: " + info.modelPath, "yellow");
            continue;
        }
        if (!load->templ || !master_) continue;
        engine::GameObject* model = engine::Object::Instantiate(*load->templ);
        model->transform()->SetParent(master_->transform(), false);
        model->transform()->setLocalPosition(glm::vec3(0.0f));
        model->transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
        model->SetActive(true);
        loaded_.emplace(partId, ModelPartData(info.modelPath, model));
    }
    dirty_ = false;
    load_.reset();
    if (finished) finished();
}

void PaperdollCaster::destroyModels() {
    for (auto& [id, part] : loaded_)
        if (part.model) engine::Object::Destroy(part.model.get());
    loaded_.clear();
}

void PaperdollCaster::padUnloadAllModels(std::function<void()> callback, bool force, bool onlyModels) {
    if (isLoading() && !force) {
        Logger::Log("paperdoll is busy. Attempt unload all of models failure.", "white");
        return;
    }
    stopLoading();
    if (!onlyModels) parts.clear();
    destroyModels();
    dirty_ = true;
    if (callback) callback();
}

engine::GameObject* PaperdollCaster::spdGetModel(int partId) const {
    auto it = loaded_.find(partId);
    return it == loaded_.end() ? nullptr : it->second.model.get();
}

const std::string* PaperdollCaster::spdGetModelPath(int partId) const {
    auto it = loaded_.find(partId);
    return it == loaded_.end() || !it->second.model ? nullptr : &it->second.modelPath;
}

}  // namespace game::PaperdollSpace
