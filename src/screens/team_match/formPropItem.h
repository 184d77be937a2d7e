#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A taken-item slot of the lobby: free, or showing a battle item (with the count held) or a super weapon;
// tapped while free it switches the shelf to its kind, tapped while full it gives the item back.
class formPropItem : public engine::Component {
public:
    bool isSuper = false;
    std::string shopNo;
    bool isSelected = false;
    bool isnull = true;
    std::function<void(const std::string&)> switchCallback;
    engine::Ref<engine::ui::Image> itemIcon, bgImg;
    std::string defaultBg, fullBg;
    engine::Ref<engine::GameObject> takeCountObj;
    engine::Ref<engine::ui::Text> takeCountTx;

    formPropItem();
    void Start() override;
    void OnDestroy() override;
    void itemRefresh(const std::string& shop, bool enable);
    void itemCountUpdate();
    void OnPointerClick();
    void SetFriendWindow(std::function<void(const std::string&)> callback) {
        switchCallback = std::move(callback);
    }
    void initState();

    // The taken count as the slot shows it: the number up to 99, then "99+".
    static std::string takeCountText(std::int32_t count);

    static void describe(engine::TypeBuilder<formPropItem>& t);

private:
    Callback<> itemsUpdate_;
    bool listening_ = false;
};

}  // namespace game
