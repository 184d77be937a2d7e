/*
 * Declares the window that lists a ranking's previous term. Type, term and place together form the
 * cache key, and the list is filled when the opening ends.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace game::protocol {
class Rank;
}

namespace game {

class ItemPanel;

// The final list of the previous term of one ranking, as the ranking panel's cache holds it.
class LastRankTermWindow : public Window {
public:
    static constexpr const char* kName = "LastRankTermWindow";
    static constexpr const char* kRowCell = "Prefab/UI/Panel/lastrankItem";

    engine::Ref<ItemPanel> rankPanelMy;
    engine::Ref<engine::ui::ScrollRect> mySr;
    // Hidden while a higher window covers this one.
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    // Used when the opening parameters name no place.
    std::string defaultType = "termscore";
    std::string defaultTerm = "_1_";
    std::int32_t defaultPlace = 0;
    std::shared_ptr<protocol::Rank> selfRankData;
    // The player's own rank id, taken from the cache entry when the list is filled.
    std::int32_t rankId = 0;

    LastRankTermWindow() { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    // The two plain show and hide hooks are emptied; covering is handled by the two High hooks,
    // which toggle just the listed objects.
    void justShow() override {}
    void ChangeShowHigh() override { showCovered(true); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { showCovered(false); }
    void OpenAnimationFinished() override;

    // With the defaults this gives "termscore_1_0". It has to match the key under which the cache
    // stores the ranking, separators included.
    std::string rankKey() const { return defaultType + defaultTerm + std::to_string(defaultPlace); }
    void CloseWindow();

    static void describe(engine::TypeBuilder<LastRankTermWindow>& t);

private:
    void showCovered(bool on);
};

}  // namespace game
