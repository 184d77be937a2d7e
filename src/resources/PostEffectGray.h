#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

// A full-screen greyscale image effect on a camera. The host draws nothing, so the effect is the
// material's "_LuminosityAmount" set at each image pass, and the pass reports what it did.
class PostEffectGray : public engine::Component {
public:
    enum class Pass { None, Copied, Grey };

    std::string curShader;  // empty: "Hidden/PostEffectGray"
    float grayScaleAmount = 1.0f;
    bool autoRun = false;
    std::shared_ptr<engine::Material> curMaterial;
    bool isInit = false;

    void Init(bool enable);
    void activeEffect(bool on);
    // Whether the effect can run here; creates the material on first use.
    bool checkResources();
    // Passes the source image through the greyscale material (a plain copy when unsupported).
    Pass OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<PostEffectGray>& t) {
        t.field("curShader", &PostEffectGray::curShader)
            .field("grayScaleAmount", &PostEffectGray::grayScaleAmount)
            .field("autoRun", &PostEffectGray::autoRun)
            .method("Init", &PostEffectGray::Init)
            .method("activeEffect", &PostEffectGray::activeEffect);
    }

private:
    // An image effect needs a camera to draw through.
    bool supported() const;
    bool warned_ = false;
};

}  // namespace game
