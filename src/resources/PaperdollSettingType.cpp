#include "resources/PaperdollSettingType.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/TemplateLibrary.h"

namespace game::PaperdollSpace {

PaperdollSettingType::PaperdollSettingType(const std::string& modelPath, const std::string&) {
    if (!modelPath.empty()) modelInfos_ = std::vector<ModelInfo>{ModelInfo(modelPath, "", 0)};
}

PaperdollSettingType::PaperdollSettingType(const std::vector<ModelInfo>& infos) {
    if (!infos.empty()) modelInfos_ = infos;
}

void PaperdollSettingType::pstCreateCommonModel(engine::GameObject* master,
                                                std::function<void(PaperdollModelType)> callback) const {
    if (!master || !modelInfos_) return;
    std::vector<std::string> paths;
    for (const auto& info : *modelInfos_)
        if (!info.modelPath.empty()) paths.push_back(info.modelPath);
    // One batch: the answer comes once every part has answered.
    struct Batch {
        std::map<std::string, engine::GameObject*> loaded;
        std::size_t left = 0;
    };
    auto batch = std::make_shared<Batch>();
    batch->left = paths.size();
    engine::Ref<engine::GameObject> masterRef(master);
    const auto finish = [batch, masterRef, paths, callback] {
        if (!masterRef) return;
        ModelParts parts;
        const glm::vec3 origin = masterRef->transform()->position();
        for (const auto& path : paths) {
            auto it = batch->loaded.find(path);
            if (it == batch->loaded.end() || !it->second) continue;
            engine::GameObject* part = engine::Object::Instantiate(*it->second);
            part->transform()->setPosition(origin);
            part->transform()->setRotation(glm::quat(1, 0, 0, 0));
            part->transform()->SetParent(masterRef->transform(), false);
            part->transform()->setLocalPosition(glm::vec3(0.0f));
            part->SetActive(true);
            parts[path] = engine::Ref<engine::GameObject>(part);
        }
        if (!parts.empty() && callback) callback(PaperdollModelType(std::move(parts)));
    };
    if (paths.empty()) return;
    for (const auto& path : paths)
        TemplateLibrary::current().load(path, path, [batch, path, finish](engine::GameObject* templ) {
            batch->loaded[path] = templ;
            if (--batch->left == 0) finish();
        });
}

}  // namespace game::PaperdollSpace
