#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class Clock;
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Rank;
}

namespace game {

class RankPanel;

// One row of a ranking: place (sprites for the top three), flag or legion emblem, VIP badge, name and
// two value columns; the player's own row is drawn light and, while bound to a panel, keeps the
// panel's pinned own-row strip in step with its position in the list.
class RankItem : public ObjectCache, public IPanelItem {
public:
    struct RankItemData {
        std::string type;                            // the ranking key, or "NULL" for the blank trailer row
        engine::ui::RectTransform* trans = nullptr;  // the list's scroll view
        std::pair<std::int32_t, std::shared_ptr<protocol::Rank>> data;
        engine::Ref<RankPanel> rankPanel;
    };

    engine::Ref<engine::ui::Text> rankId, name, property1Tx, property2Tx;
    engine::Ref<engine::ui::Image> flag, lightBg, vipImg, splitline, property1Img, property2Img, RankIdImg;
    engine::Ref<engine::GameObject> thisObj, property1Obj, property2Obj;
    std::string RankId1Sp, RankId2Sp, RankId3Sp;

    std::vector<std::string> objName;
    std::shared_ptr<protocol::Rank> rankData_;
    std::int32_t idx = 0;
    std::string itemType;
    glm::vec3 lastPosition{0, 0, 0};
    engine::ui::RectTransform* scrollRectTrans = nullptr;
    engine::Ref<RankPanel> rankPanel;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A RankItemData.
    void itemRefresh(const std::any& value) override;
    void FixedUpdate() override;

    void SelfLightBg();
    bool IsShow() const;
    void svcWatchRanker();
    void Property2State(bool enable);
    void Property22();

    static void describe(engine::TypeBuilder<RankItem>& t);

private:
    // The ranking key's parts: "type_term_place", or a bare type (term and place "0").
    struct Key {
        std::string of;  // the itemType they were read from
        std::string type, term = "0", place = "0";
        bool legion = false;
    };
    const Key& key() const;

    void itemRefresh_Default(const std::shared_ptr<protocol::Rank>& row);
    void Property1Img(const std::string& type, std::int32_t value, const std::string& place);
    void Property2(const std::string& type, const std::string& place);
    void checkRankPlayerRect();
    void colourTexts(bool dark);

    mutable Key key_;
    const engine::Clock* clock_ = nullptr;  // of the row's engine: the own-row checks count its frames
    std::string namedAs_;                   // the object name objName was read from
};

}  // namespace game
