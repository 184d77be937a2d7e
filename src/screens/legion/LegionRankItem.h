#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Legion;
}

namespace game {

// What a ranking list offers its rows: the pinned copy of the player's own legion row, shown while
// that row is out of view. `islock` forces the state and keeps other rows from changing it until a
// call with `islock2` allows them again.
class LegionRankPin {
public:
    virtual ~LegionRankPin() = default;
    virtual void setSelfObjEnable(bool isEnable, engine::Transform* parent, bool islock, bool islock2) = 0;
};

// One row of a legion ranking: `type` "active", "week" or "score" chooses the score; "NULL" is the
// spacer that ends the list.
struct LegionRankItemData {
    std::string type;
    std::shared_ptr<protocol::Legion> legdata;
    engine::Ref<engine::ui::RectTransform> trans;
    engine::Ref<engine::Component> rankPanel;  // a LegionRankPin
};

// A ranked legion: place, name, flag, icon, members and score; a tap looks at the legion.
class LegionRankItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> legionRankTx, legionNameTx, scoreTx, legionMemberCountTx;
    engine::Ref<engine::ui::Image> legionIconImg, flag, lightBg, splitline, ScoreIcon, bgImg;
    std::string ScoreIconDefault, ScoreIconMore;
    engine::Ref<engine::GameObject> root;
    std::string itemType;
    std::shared_ptr<protocol::Legion> legData;
    glm::vec3 lastPosition{0};
    engine::Ref<engine::ui::RectTransform> scrollRectTrans;
    engine::Ref<engine::Component> rankPanel;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FixedUpdate() override;
    void itemRefresh_NULL();
    void itemRefresh_Default(const std::shared_ptr<protocol::Legion>& datas);
    // The score the row's type shows, 0 when it does not fit in 32 bits.
    std::int32_t swtichLegscore(const protocol::Legion& lg) const;
    void lookLegion();
    void checkRankPlayerRect();

    static void describe(engine::TypeBuilder<LegionRankItem>& t);

private:
    LegionRankPin* pin() const;
    bool isOwn() const;
};

}  // namespace game
