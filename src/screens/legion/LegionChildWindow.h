#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPanel;

// A small summary of the shown legion (name, icon, level, score, money, sign and members), filled each
// time it is shown.
class LegionChildWindow : public engine::Component {
public:
    engine::Ref<engine::ui::Text> legionNameTx, legionRecordTx, legionLvTx, legionRankTx, legionScoreTx,
        legionCoinTx, legionNoticeTx;
    engine::Ref<engine::ui::Image> legionIconImg;
    engine::Ref<engine::ui::InputField> ipf;
    engine::Ref<ItemPanel> itemPanel;

    void OnEnable() override;

    static void describe(engine::TypeBuilder<LegionChildWindow>& t);
};

}  // namespace game
