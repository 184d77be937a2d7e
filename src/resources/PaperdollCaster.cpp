/*
 * Keeps the models of a paper doll in step with the model path assigned to each part. padSetModel
 * changes the list of assignments; padRefresh starts a coroutine on the master that compares the
 * list with the models shown, loads the differing parts one after another and swaps each in as it
 * arrives. loadingPart_ lists the parts still to come and so marks the doll as busy. load_ is the
 * state of the current load, shared with template callbacks.
 */
#include "resources/PaperdollCaster.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/TemplateLibrary.h"

namespace game::PaperdollSpace {
namespace {

double now() {
    return engine::Engine::currentClock().time();
}

// A model name names a bundle (or a built-in template) by its exact name; one that would reach outside
// the asset folders is treated as missing.
bool isModelName(const std::string& path) {
    return engine::isSafeRelativeName(path);
}

}  // namespace

// What one running load shares with the answers that arrive after it was stopped.
struct PaperdollCaster::Load {
    // Set when the load is stopped or replaced; answers that come later are ignored.
    bool stopped = false;
    bool answered = false;
    engine::Ref<engine::GameObject> candidate;
};

PaperdollCaster::PaperdollCaster(engine::GameObject* master) : master_(master) {}

PaperdollCaster::~PaperdollCaster() {
    // The coroutine uses this object, so it must not go on without it.
    stopTask();
}

bool PaperdollCaster::padSetModel(int partId, const std::string& modelPath, bool isRefresh,
                                  std::function<void()> finishedCB, bool) {
    const auto held = std::find_if(modelPathToPartId_.begin(), modelPathToPartId_.end(),
                                   [&](const auto& entry) { return entry.second == partId; });
    // A part holds one path and a path one part: with a on 1 and b on 2, setting part 2 to a drops
    // b and moves a, leaving only a on 2.
    if (held != modelPathToPartId_.end()) {
        const std::string removed = held->first;
        modelPathToPartId_.erase(held);
        Logger::Log(fmt::format("<<<<< remove part id = {0}, new path = {1}, modelPathToPartId_ count = {2}",
                                partId, removed, modelPathToPartId_.size()),
                    "white");
    }
    const auto same = std::find_if(modelPathToPartId_.begin(), modelPathToPartId_.end(),
                                   [&](const auto& entry) { return entry.first == modelPath; });
    if (same != modelPathToPartId_.end())
        same->second = partId;  // the path moves over from its former part
    else
        modelPathToPartId_.emplace_back(modelPath, partId);
    Logger::Log(fmt::format(">>>>>> set part id = {0}, new path = {1}, modelPathToPartId_ count = {2}",
                            partId, modelPath, modelPathToPartId_.size()),
                "white");
    isDirty_ = true;
    if (isRefresh) padRefresh(std::move(finishedCB), false);
    return true;
}

bool PaperdollCaster::isAssigned(const std::string& path) const {
    return std::any_of(modelPathToPartId_.begin(), modelPathToPartId_.end(),
                       [&](const auto& entry) { return entry.first == path; });
}

void PaperdollCaster::stopTask() {
    // Stopping the coroutine does not withdraw a template request; this flag is what silences its
    // answer.
    if (load_) load_->stopped = true;
    load_.reset();
    if (refreshHandle && !refreshHandle.isDone() && master_)
        master_->transform()->StopCoroutine(refreshHandle);
    refreshHandle = {};
}

void PaperdollCaster::padRefresh(std::function<void()> finishedCB, bool) {
    if (!master_) return;
    if (!loadingPart_.empty()) {
        // A load is under way or ended half done: whatever it had replaced is dropped too, and the new load
        // brings every part back.
        stopTask();
        loadingPart_.clear();
        // Only the models go; the assignments stay, since the new load reads them.
        padUnloadAllModels(nullptr, true, true);
    }
    if (load_) load_->stopped = true;
    load_ = std::make_shared<Load>();
    refreshHandle = master_->transform()->StartCoroutine(loadTask(load_, std::move(finishedCB)));
}

void PaperdollCaster::abandon(const std::shared_ptr<Load>& load) {
    // A newer load may have taken over load_, and its state must not be dropped. loadingPart_ is
    // left as it is, which is how the next padRefresh recognises a load that ended half done.
    if (load_ == load) load_.reset();
    if (loadAbandoned) loadAbandoned();
}

engine::Routine PaperdollCaster::loadTask(std::shared_ptr<Load> load, std::function<void()> finishedCB) {
    if (!isDirty_) {
        Logger::LogWarning(std::string("paperdoll isDirty_ ") + (isDirty_ ? "true" : "false"), "yellow");
        abandon(load);
        co_return;
    }
    const auto assigned = modelPathToPartId_;
    // Holds copies, as padSetModel may change the assignments while the task is suspended.
    std::vector<std::pair<std::string, int>> waiting;
    for (const auto& [path, partId] : assigned) {
        const auto shown = partIdToModelPart_.find(partId);
        // A model destroyed by someone else is loaded again.
        if (shown != partIdToModelPart_.end() && shown->second.model && shown->second.modelPath == path)
            continue;
        waiting.emplace_back(path, partId);
        loadingPart_.push_back(partId);
    }
    engine::GameObject* holder = activeObj ? activeObj() : master_.get();
    if (!holder) {
        Logger::Log("chmGetPaperdollActiveObj is null", "red");
        abandon(load);
        co_return;
    }
    for (const auto& [path, partId] : waiting) {
        const double start = now();
        // Cleared for each part, or the previous part's answer would count for this one.
        load->answered = false;
        load->candidate = {};
        if (isModelName(path)) {
            // The callback shares ownership of the state, so a late answer still finds it after
            // the caster is gone.
            TemplateLibrary::current().load(path, path, [load](engine::GameObject* templ) {
                if (load->stopped) return;
                load->answered = true;
                load->candidate = engine::Ref<engine::GameObject>(templ);
            });
        } else {
            // Answered without a candidate, the name goes straight to the missing-model branch
            // instead of waiting for the timeout.
            load->answered = true;
        }
        bool isLoadTimeout = false;
        while (!load->answered) {
            if (now() - start > kPartLoadSeconds) {
                isLoadTimeout = true;
                break;
            }
            co_await engine::NextFrame{};
        }
        // A timeout and an empty answer end alike: the whole load stops, and parts already swapped
        // in stay.
        if (!load->candidate) {
            engine::Debug::LogError(fmt::format("Miss Load Model: {0}, isLoadTimeout = {1}", path,
                                                isLoadTimeout ? "True" : "False"));
            abandon(load);
            co_return;
        }
        // The live list is asked here, because the path may have been replaced during the wait.
        if (!isAssigned(path)) {
            abandon(load);
            co_return;
        }
        engine::GameObject* model = engine::Object::Instantiate(*load->candidate);
        model->SetActive(true);
        // The old model goes only now that its successor exists, so a failed load leaves it in
        // place.
        if (auto shown = partIdToModelPart_.find(partId); shown != partIdToModelPart_.end()) {
            if (auto* old = shown->second.model.get()) {
                old->SetActive(false);
                engine::Object::Destroy(old);
            }
            // The emplace below would keep an existing entry, so the old one must be gone first.
            partIdToModelPart_.erase(shown);
        }
        partIdToModelPart_.emplace(partId, ModelPartData(path, model));
        std::erase(loadingPart_, partId);
    }
    loadingPart_.clear();
    // Load state is cleared before the callback, which may itself start a refresh.
    if (load_ == load) load_.reset();
    if (finishedCB) finishedCB();
}

void PaperdollCaster::padUnloadAllModels(std::function<void()> callback, bool isFocus, bool onlyUnloadModel) {
    // isFocus gets past a load in progress; a refused call returns without running the callback.
    if (!loadingPart_.empty() && !isFocus) {
        Logger::LogWarning("paperdoll is busy. Attempt unload all of models failure.", "yellow");
        return;
    }
    if (!onlyUnloadModel) modelPathToPartId_.clear();
    for (auto& [partId, part] : partIdToModelPart_)
        if (auto* model = part.model.get()) engine::Object::Destroy(model);
    partIdToModelPart_.clear();
    if (callback) callback();
}

engine::GameObject* PaperdollCaster::spdGetModel(int partId) const {
    const auto it = partIdToModelPart_.find(partId);
    return it == partIdToModelPart_.end() ? nullptr : it->second.model.get();
}

const std::string* PaperdollCaster::spdGetModelPath(int partId) const {
    const auto it = partIdToModelPart_.find(partId);
    // The pointer leads into the part's entry and holds only until that part is replaced or
    // unloaded.
    return it == partIdToModelPart_.end() || !it->second.model ? nullptr : &it->second.modelPath;
}

}  // namespace game::PaperdollSpace
