#pragma once
#include <string>

#include "core/CoreTypes.h"
#include "engine/HostTypes.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "ui/GameUiTypes.h"
#include "ui/UIManager.h"

// The sample asset folder's UI root with its window manager, in the running engine; every UI type is
// registered first. Null when the root cannot be made.
inline game::UIManager* openSampleUiRoot() {
    auto& types = engine::TypeRegistry::global();
    engine::ui::registerTypes(types);
    engine::registerHostTypes(types);
    game::registerCoreTypes(types);
    game::registerGameUiTypes(types);
    engine::Screen::SetResolution(1280, 720, true);
    const std::string assets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
    if (!game::UIManager::instance()) engine::ui::instantiatePrefab(assets + "/Prefab/UI/UIRoot.json");
    if (auto* manager = game::UIManager::instance()) manager->assetFolder = assets;
    return game::UIManager::instance();
}
