// Any bytes are a downloaded ".pkg" bundle: they must load within the size limit or be refused with
// the engine's error, never crash or ask for unbounded memory.
#include <string_view>

#include "FuzzTarget.h"
#include "engine/AssetBundle.h"
#include "engine/EngineError.h"

FUZZ_TARGET(bundle) {
    constexpr std::uint64_t kLimit = std::uint64_t{16} << 20;  // small enough for a fast run
    try {
        const auto bundle = engine::AssetBundle::LoadFromMemory(
            std::string_view(reinterpret_cast<const char*>(data), size), kLimit);
        for (const auto& name : bundle->GetAllAssetNames()) (void)bundle->LoadAsset(name);
    } catch (const engine::EngineError&) {
    }
    return 0;
}
