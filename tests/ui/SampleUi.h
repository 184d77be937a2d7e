/*
 * Loads the sample UI root into a fresh world for each test and points the UI manager at the
 * sample assets, so windows can be opened from their templates.
 */
#pragma once
#include <string>

#include "UiWorld.h"
#include "engine/GameObject.h"
#include "engine/ui/UiTypes.h"
#include "ui/InformWindow.h"
#include "ui/UIManager.h"

// The sample asset folder's UI root and window templates on a fresh engine.
class SampleUiTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        const std::string assets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        ASSERT_NE(engine::ui::instantiatePrefab(assets + "/Prefab/UI/UIRoot.json"), nullptr);
        manager = game::UIManager::instance();
        ASSERT_NE(manager, nullptr);
        manager->assetFolder = assets;
    }
    // Returns the open inform window, which may be one from an earlier request, or null if none is
    // open.
    game::InformWindow* inform(const game::WindowParams& params) {
        game::UIManager::UIMShowInformWindow(params);
        auto* go = game::UIManager::UIMGetOpened("InformWindow");
        return go ? go->GetComponent<game::InformWindow>() : nullptr;
    }

    game::UIManager* manager = nullptr;
};
