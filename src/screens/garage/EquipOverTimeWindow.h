#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace game {

class ItemPanel;

// The worn coatings and super weapons whose time runs out within the notice span, or ran out: each
// with its countdown, a renew button and a take-off button; the window closes when none is left.
class EquipOverTimeWindow : public Window {
public:
    static constexpr const char* kName = "EquipOverTimeWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/EquipOverTimeItem";

    engine::Ref<ItemPanel> OverTimeItems;
    engine::Ref<engine::GameObject> outlineobj, loadingobj, noresponseobj;
    std::vector<std::string> equipshopnos;
    std::vector<std::pair<std::string, std::int64_t>> dataT;  // shop number, expiry in ms

    EquipOverTimeWindow();
    void open(const WindowParams* params) override;
    void update(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override { hasResponse(); }
    void justHidden(engine::GameObject*) override {}

    void UIRefresh();
    // Takes every listed piece off: a super weapon by wearing itself, a coating by the tank's default paint.
    void MakeSureBtn();
    void LoadResponse();
    void hasResponse();
    // The rows due now: shop number and expiry time in ms, in the watched order.
    std::vector<std::pair<std::string, std::int64_t>> dueRows() const;
    void CloseBtn();

    static void describe(engine::TypeBuilder<EquipOverTimeWindow>& t);

private:
    engine::Routine waitResponse();
    void listen(bool on);

    engine::RoutineHandle wait_;
    Callback<> rebuy_, refresh_, refused_;
};

}  // namespace game
