#pragma once
#include <any>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiWorld.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "engine/Application.h"
#include "engine/TypeRegistry.h"
#include "support/TempDir.h"
#include "ui/CardUI.h"
#include "ui/IPanelItem.h"

// A list item that remembers what it was asked to show and whether it was selected.
class TestListItem : public game::ObjectCache, public game::IPanelItem {
public:
    std::any shown;
    int refreshes = 0;
    int selected = 0;
    void itemRefresh(const std::any& value) override {
        shown = value;
        ++refreshes;
    }
    void OnSelectItem() { ++selected; }
    static void describe(engine::TypeBuilder<TestListItem>& t) {
        t.method("OnSelectItem", &TestListItem::OnSelectItem);
    }
};

// A pooled object that is no list item.
class TestPlainItem : public game::ObjectCache {};

// A card that remembers its data.
class TestCard : public game::CardUI {
public:
    std::any data;
    void onRefresh(const std::any& datas, engine::Transform* target, game::CardsPanel* panel, int focusIdx,
                   int dataLength, game::ScrollType style) override {
        data = datas;
        CardUI::onRefresh(datas, target, panel, focusIdx, dataLength, style);
    }
};

// A UI world with an object pool and a temporary asset folder of item templates ("Items/<Type>").
class ListWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        auto& types = engine::TypeRegistry::global();
        types.add<TestListItem>("TestListItem");
        types.add<TestPlainItem>("TestPlainItem");
        types.add<TestCard>("TestCard");
        pool = world->createObject("Pool")->AddComponent<game::ObjectCachePool>();
        previousAssets = engine::Application::streamingAssetsPath();
        folder = assetsFolder.path();
        std::filesystem::create_directories(folder / "Items");
        for (const char* type : {"TestListItem", "TestPlainItem", "TestCard"})
            std::ofstream(folder / "Items" / (std::string(type) + ".json"))
                << R"({"name": ")" << type << R"(", "components": [{"type": ")" << type << R"("}]})";
        std::ofstream(folder / "Items" / "Other.json")
            << R"({"name": "Other", "components": [{"type": "TestListItem"}]})";
        engine::Application::setStreamingAssetsPath(folder.string());
    }
    void TearDown() override {
        UiWorld::TearDown();
        engine::Application::setStreamingAssetsPath(previousAssets);
    }

    game::ObjectCachePool* pool = nullptr;
    TempDir assetsFolder;  // a folder of its own for each test, removed with the fixture
    std::filesystem::path folder;
    std::string previousAssets;
};
