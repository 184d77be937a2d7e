/*
 * Builds a model's parts under a master object from a list of model entries. Both creators drop
 * entries without a path, hand the rest to `loadBatch`, and make the parts in its single answer,
 * in list order. Plain parts are copies parented to the master; skinned ones are new objects made
 * from a temporary copy. The master is held by a reference that is checked again on the answer,
 * since it may be destroyed during the load.
 */
#include "resources/PaperdollSettingType.h"

#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/SkinnedMeshUtils.h"
#include "resources/TemplateLibrary.h"

namespace game::PaperdollSpace {

PaperdollSettingType::PaperdollSettingType(const std::string& modelPath, const std::string&) {
    if (!modelPath.empty()) modelInfos_ = std::vector<ModelInfo>{ModelInfo(modelPath, "", 0)};
}

PaperdollSettingType::PaperdollSettingType(const std::vector<ModelInfo>& infos) {
    if (!infos.empty()) modelInfos_ = infos;
}

namespace {

using Loaded = std::map<std::string, engine::GameObject*>;

// Loads the templates of the paths in one batch: the answer comes once every path has answered.
void loadBatch(const std::vector<std::string>& paths, std::function<void(const Loaded&)> done) {
    // Shared by the load callbacks, because answers may come after `loadBatch` has returned.
    struct Batch {
        Loaded loaded;
        std::size_t left = 0;
        std::function<void(const Loaded&)> done;
    };
    auto batch = std::make_shared<Batch>();
    // The full count is set before the first request, so an answer that comes at once cannot end
    // the batch early. With three paths it goes 3, 2, 1, 0 and `done` runs at 0. A path listed
    // twice is counted twice and answers twice. An empty list would never reach `done`, which is
    // why both callers return before asking.
    batch->left = paths.size();
    batch->done = std::move(done);
    for (const auto& path : paths)
        TemplateLibrary::current().load(path, path, [batch, path](engine::GameObject* templ) {
            // A failed load is stored as null and still counted, so one missing template does not
            // hold back the others.
            batch->loaded[path] = templ;
            if (--batch->left == 0) batch->done(batch->loaded);
        });
}

// A live copy of the template at the master's world position with identity rotation.
engine::GameObject* placeAtMaster(const engine::GameObject& templ, engine::Transform& master) {
    engine::GameObject* part = engine::Object::Instantiate(templ);
    part->transform()->setPosition(master.position());
    part->transform()->setRotation(glm::quat(1, 0, 0, 0));
    part->SetActive(true);
    return part;
}

}  // namespace

void PaperdollSettingType::pstCreateCommonModel(engine::GameObject* master,
                                                std::function<void(PaperdollModelType)> callback) const {
    if (!master || !modelInfos_) return;
    std::vector<std::string> paths;
    for (const auto& info : *modelInfos_)
        if (!info.modelPath.empty()) paths.push_back(info.modelPath);
    if (paths.empty()) return;
    engine::Ref<engine::GameObject> masterRef(master);
    loadBatch(paths, [masterRef, paths, callback](const Loaded& loaded) {
        if (!masterRef) return;
        ModelParts parts;
        for (const auto& path : paths) {
            auto it = loaded.find(path);
            if (it == loaded.end() || !it->second) continue;
            engine::GameObject* part = placeAtMaster(*it->second, *masterRef->transform());
            part->transform()->SetParent(masterRef->transform(), false);
            // Zero local position puts the part on the master's origin, whatever offset the
            // parenting left.
            part->transform()->setLocalPosition(glm::vec3(0.0f));
            parts[path] = engine::Ref<engine::GameObject>(part);
        }
        if (!parts.empty() && callback) callback(PaperdollModelType(std::move(parts)));
    });
}

void PaperdollSettingType::pstCreateHumanModel(engine::GameObject* master,
                                               std::function<void(PaperdollModelType)> callback) const {
    if (!master || !modelInfos_) return;
    std::vector<ModelInfo> entries;
    std::vector<std::string> paths;
    for (const auto& info : *modelInfos_)
        if (!info.modelPath.empty()) {
            entries.push_back(info);
            paths.push_back(info.modelPath);
        }
    if (paths.empty()) return;
    engine::Ref<engine::GameObject> masterRef(master);
    loadBatch(paths, [masterRef, entries, callback](const Loaded& loaded) {
        if (!masterRef) return;
        ModelParts parts;
        for (const auto& info : entries) {
            auto it = loaded.find(info.modelPath);
            if (it == loaded.end() || !it->second) continue;
            // The part's skinned meshes move onto the master's skeleton; the copy they came in goes.
            engine::GameObject* part = placeAtMaster(*it->second, *masterRef->transform());
            const std::optional<std::string> texture =
                info.texturePath.empty() ? std::nullopt : std::optional<std::string>(info.texturePath);
            const auto made = SkinnedMeshUtils::AddSkinnedMeshTo(part, texture, masterRef->transform());
            // Goes only after `AddSkinnedMeshTo` has worked on it, and goes even when no mesh was
            // made.
            engine::Object::Destroy(part);
            // Three meshes from `body` are stored as `body`, `body#1` and `body#2`, so they do not
            // overwrite one another in the table.
            for (std::size_t i = 0; i < made.size(); ++i)
                parts[i == 0 ? info.modelPath : info.modelPath + "#" + std::to_string(i)] = made[i];
        }
        if (!parts.empty() && callback) callback(PaperdollModelType(std::move(parts)));
    });
}

}  // namespace game::PaperdollSpace
