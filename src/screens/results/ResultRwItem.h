#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "data/DataRewardBase.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A reward icon of the level-reward list: a scene (idx 2) or shop entry (idx 1) named by `str`, or,
// with `str` empty, the reward line `rbd`.
struct ResultRwData {
    std::string str;
    RewardBaseData rbd{"", 0, 0, -1, ""};
    std::int32_t idx = 0;
};

class ResultRwItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/resultrwItem";

    engine::Ref<engine::ui::Image> rewardIconImg;
    engine::Ref<engine::ui::Text> rewardCount;
    std::string iconString;

    // The value holds a ResultRwData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    // The icon of a reward line's type: currencies by name, equipment and shop entries by their item.
    static std::string iconOf(const std::string& type);

    static void describe(engine::TypeBuilder<ResultRwItem>& t);
};

}  // namespace game
