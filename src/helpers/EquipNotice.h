#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// The equipment marks of a garage or equipment button: a part that can be levelled up now, a part
// level-up that is running and one that has finished, for one equipment number or for "all".
class EquipNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> neqlvUp, neqlving, neqlvOver;
    std::string EquipNo = "all";

    // Recomputes the three marks for an equipment number or "all".
    void CheckEquipNotice(const std::string& equipno);
    // A part level-up of that equipment has just finished.
    void OnLevelUpOver(std::string equipno);

    void Awake() override;
    void Start() override { refresh(); }
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<EquipNotice>& t);

private:
    void refresh() { CheckEquipNotice(EquipNo); }
    void onCurrency(std::int64_t, std::string, float) { refresh(); }
    void subscribe(bool add);
};

void registerHelperTypes(engine::TypeRegistry& types);

}  // namespace game
