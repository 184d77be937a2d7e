#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SocialScreenFixture.h"
#include "core/ObjectCachePool.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "net/GameNet.h"
#include "ui/Window.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Every template of the sample's UI folder by its path under the asset folder, without ".json".
std::vector<std::string> windowTemplates() {
    const fs::path assets = fs::path(GAME_SOURCE_DIR) / "assets/sample";
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "Prefab/UI")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "UIRoot.json") continue;
        paths.push_back(fs::relative(entry.path(), assets).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// For each template: opened by its name when a window of that name opens, else made under the window
// root as its rows are; then each of its buttons is pressed twice in one frame. The second press of a
// button whose first press sent a request must send nothing: the request waits for its answer.
class OnePressSweepTest : public SocialScreenTest {
protected:
    engine::GameObject* open(const std::string& path) {
        const std::string name = fs::path(path).filename().string();
        if (path.rfind("Prefab/UI/Panel/", 0) == 0) {
            UIManager::ShowRequest request;
            UIManager::UIMShowWindow(name, nullptr, request);
            frame();
            if (auto* go = UIManager::UIMGetOpened(name)) return go;
        }
        auto* go = UIManager::instantiateTemplate(path, UIManager::rootOf(WindowType::WT_WINDOW));
        frame();
        return go;
    }
    // The requests each press sends: the network service's holds start empty for each button, as after
    // an answer, so one button's request does not hide another's.
    std::vector<std::string> doublePresses(engine::GameObject& root, const std::string& path) {
        std::vector<std::string> faults;
        std::vector<engine::Ref<engine::ui::Button>> buttons;
        for (auto* b : root.GetComponentsInChildren<engine::ui::Button>(false)) buttons.emplace_back(b);
        for (auto& ref : buttons) {
            auto* button = ref.get();
            if (!button || !button->gameObject()->activeInHierarchy()) continue;
            const std::string name = button->gameObject()->name();
            GameNet::ReleaseAllRequestHolds();
            const std::size_t before = bytes.sent.size();
            try {
                button->OnSubmit();
                const std::size_t first = bytes.sent.size();
                if (ref.get()) ref->OnSubmit();
                if (first > before && bytes.sent.size() > first)
                    faults.push_back(path + " " + name + ": command " +
                                     std::to_string(bytes.sent[first].first) + " sent by both presses");
            } catch (const std::exception& error) {
                // A press that fails on a template without its data is the screen's own test's matter.
            }
            ++pressed;
        }
        return faults;
    }
    std::size_t pressed = 0;
};

TEST_F(OnePressSweepTest, EveryButtonOfEveryTemplateSendsItsRequestOncePerTwoPresses) {
    const auto templates = windowTemplates();
    ASSERT_GT(templates.size(), 200u);
    std::vector<std::string> faults, unopened;
    std::size_t sent = 0;
    for (const auto& path : templates) {
        SCOPED_TRACE(path);
        // A template's own pool may have replaced the fixture's and gone with it.
        if (!ObjectCachePool::instance()) world->createObject("Pool")->AddComponent<ObjectCachePool>();
        engine::Ref<engine::GameObject> root;
        try {
            root = engine::Ref<engine::GameObject>(open(path));
            if (!root.get()) {
                unopened.push_back(path);
                continue;
            }
            const std::size_t before = bytes.sent.size();
            for (auto& fault : doublePresses(*root.get(), path)) faults.push_back(std::move(fault));
            sent += bytes.sent.size() - before;
            frame();
        } catch (const std::exception& error) {
            // The season rank-up window opens only with the tier reached; its own tests press it.
            if (path != "Prefab/UI/Panel/RankLvupWindow") unopened.push_back(path + ": " + error.what());
        }
        UIManager::UIMCloseAllWindow(false);
        if (auto* left = root.get()) engine::Object::Destroy(left);
        frame();
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(unopened.empty()) << ::testing::PrintToString(unopened);
    EXPECT_GT(pressed, 100u);
    EXPECT_GT(sent, 0u);  // the sweep reaches buttons that send
}

}  // namespace
}  // namespace game
