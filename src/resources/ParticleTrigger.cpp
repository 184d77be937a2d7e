/*
 * Plays effects by key and, separately, renders a camera into a texture. `Awake` turns the paired
 * `keys` and `resPaths` into entries; `Play` loads an entry's template and passes it to
 * `ParticleManager`. `ParticleCamera` sets up its texture and a coroutine that renders into it.
 */
#include "resources/ParticleTrigger.h"

#include "core/Logger.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "resources/ParticleManager.h"
#include "resources/TemplateLibrary.h"

namespace game {

void ParticleTrigger::Awake() {
    // Entries stop at the shorter list: 3 keys and 2 paths give 2 entries.
    for (std::size_t i = 0; i < keys.size() && i < resPaths.size(); ++i)
        particles.push_back({keys[i], resPaths[i], engine::Ref<engine::Transform>(transform())});
}

void ParticleTrigger::Play(std::string key) {
    for (const auto& info : particles) {
        if (info.key != key) continue;
        // Copied for the callback, which may run after the entry is gone; a mount destroyed by
        // then gives the origin without rotation.
        engine::Ref<engine::Transform> hp = info.hp;
        TemplateLibrary::current().load(info.resPath, info.resPath, [hp](engine::GameObject* prefab) {
            if (!prefab) return;
            const glm::vec3 position = hp ? hp->position() : glm::vec3(0.0f);
            const glm::vec3 euler = hp ? hp->eulerAngles() : glm::vec3(0.0f);
            ParticleManager::ptmAttach(prefab, position, euler, 0.0f, nullptr);
        });
        return;
    }
}

void ParticleCamera::Awake() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    if (!camera->orthographic)
        Logger::LogError("The particle camera must be orthographic in order to work.", "white");
    _renderTexture = std::make_shared<engine::RenderTexture>(512, 512, 16);
    camera->targetTexture = _renderTexture;
    StartCoroutine(renderEachFrame());
}

engine::Routine ParticleCamera::renderEachFrame() {
    for (;;) {
        auto* camera = GetComponent<engine::Camera>();
        if (camera) {
            // The active render texture is shared state, so it is put back before the coroutine
            // yields.
            auto remembered = engine::RenderTexture::active();
            engine::RenderTexture::active() = camera->targetTexture;
            camera->Render();
            engine::RenderTexture::active() = remembered;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

}  // namespace game
