#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// Shown when another part upgrade would pass the limit of parallel upgrades: names the part that is
// upgrading, counts its time down and offers to finish it for crystals (free below the scripts'
// threshold). Params "equipid", "equippartno" (texts) and "equiplvupfree" (not read).
class OtherEquipLvUpingWindow : public Window {
public:
    static constexpr const char* kName = "OtherEquipLvUpingWindow";

    engine::Ref<engine::ui::Image> LvUpingIcon;
    engine::Ref<engine::ui::Text> TimeTxt, CostDDCount, lvupingDes, lvupingTitle;
    engine::Ref<engine::GameObject> LvUpTimePart, LvUpingPart, LvUpingFreePart, LvUpOverPart;
    std::string curEquipId, curEquipPartNo;
    bool isequiplvupfree = false;
    int equippartuptime = -1;
    int needUseDDCount = 0;
    int leftimefreelua = 0;

    enum class View { paid, free, ended };
    View view = View::ended;

    OtherEquipLvUpingWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void ChangeOpenOtherEqual(engine::GameObject*) override;
    void ChangeOpenOtherHigh(engine::GameObject*) override;
    void ChangeShowEqual() override;
    void ChangeShowHigh() override { ChangeShowEqual(); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void noChangeShow() override {}
    void justHidden(engine::GameObject*) override {}
    void justShow() override {}

    void RefreshUI();
    // One countdown tick at the server time `nowMs`; false once the upgrade has ended.
    bool tick(std::int64_t nowMs);
    void LvUpBtn();
    void ReturnBtn();
    void pointerAnyWhere();

    static void describe(engine::TypeBuilder<OtherEquipLvUpingWindow>& t);

private:
    void show(View v);
    void readThreshold();
    engine::Routine countdown();

    engine::RoutineHandle countdown_;
    Callback<> vip_;
    bool sent_ = false;
};

}  // namespace game
