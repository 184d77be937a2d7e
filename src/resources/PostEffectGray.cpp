/*
 * Drives a greyscale effect by writing its strength into a material at each image pass. Start or
 * Init calls checkResources, which makes the material and reports whether a camera is there, and
 * that answer decides whether the component is enabled. activeEffect can switch it only after
 * that, and OnRenderImage repeats the check before it writes the amount.
 */
#include "resources/PostEffectGray.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace game {

namespace {
constexpr const char* DefaultShader = "Hidden/PostEffectGray";
constexpr const char* AmountProperty = "_LuminosityAmount";
}  // namespace

bool PostEffectGray::supported() const {
    return GetComponent<engine::Camera>() != nullptr;
}

bool PostEffectGray::checkResources() {
    if (curShader.empty()) curShader = DefaultShader;
    // Comparing shader names rebuilds the material when curShader was changed after an earlier
    // check.
    if (!curMaterial || curMaterial->shader() != curShader)
        curMaterial = std::make_shared<engine::Material>(curShader, std::set<std::string>{AmountProperty});
    if (!supported()) {
        // OnRenderImage comes through here at each pass, so the flag limits the warning to one per
        // component.
        if (!warned_)
            Logger::LogWarning("PostEffectGray is not supported here and has been disabled", "yellow");
        warned_ = true;
        return false;
    }
    return curMaterial != nullptr;
}

void PostEffectGray::Start() {
    // Without autoRun isInit stays false, and activeEffect does nothing until Init is called.
    if (!autoRun) return;
    setEnabled(checkResources());
    isInit = true;
}

void PostEffectGray::Init(bool enable) {
    // The check runs either way: it makes the material that a later `activeEffect` (true) draws with.
    const bool ready = checkResources();
    setEnabled(enable && ready);
    isInit = true;
}

void PostEffectGray::activeEffect(bool on) {
    if (isInit) setEnabled(on);
}

void PostEffectGray::Update() {
    grayScaleAmount = std::clamp(grayScaleAmount, 0.0f, 1.0f);
}

PostEffectGray::Pass PostEffectGray::OnRenderImage(engine::RenderTexture& source,
                                                   engine::RenderTexture& destination) {
    // With no material the destination is left untouched; with a material but no camera the frame
    // still gets through as Copied.
    if (!curMaterial) return Pass::None;
    // Headless, passing an image is one frame drawn into the destination.
    destination.framesRendered = std::max(destination.framesRendered, source.framesRendered);
    if (!checkResources()) return Pass::Copied;
    curMaterial->SetFloat(AmountProperty, grayScaleAmount);
    return Pass::Grey;
}

void PostEffectGray::OnDestroy() {
    curMaterial.reset();
}

}  // namespace game
