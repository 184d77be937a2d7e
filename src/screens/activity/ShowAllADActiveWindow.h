#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/activity/AdActiveWindowBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ItemPanel;
class ShowADActiveSignItem;

// The advert cards side by side in a paged list with a page dot for each card.
class ShowAllADActiveWindow : public AdActiveWindowBase {
public:
    static constexpr const char* kName = "ShowAllADActiveWindow";
    static constexpr const char* kDot = "Prefab/UI/Panel/ShowADActiveSignItem";

    engine::Ref<ItemPanel> curcardpanel, cardsignpanel;
    std::vector<engine::Ref<ShowADActiveSignItem>> signmaps;

    void UIRefresh() override;
    void RefreshSign(int curselectidx);
    void ReturnBtn();

    static void describe(engine::TypeBuilder<ShowAllADActiveWindow>& t);
};

}  // namespace game
