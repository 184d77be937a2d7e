#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

struct TankModelParts;

namespace PaperdollSpace {
class PaperdollCaster;
}

// The player's current tank (the tutorial tank in the first-battle tutorial) as a model inside a
// screen: chassis and turret loaded by its paper-doll loader, then mounted, painted and armed as every
// shown tank is; the hosting screen draws it with a camera of its own. It never takes part in a battle.
class UIAvatar : public engine::Component {
public:
    UIAvatar();
    ~UIAvatar() override;

    bool bUpdatePapderdoll_ = false;  // an assembly is under way
    std::string coatingAsset;         // the paint's asset
    Callback<> callback_;             // called once after the next completed assembly
    engine::Transform* mTrans = nullptr;

    void SetCallBack(Callback<> callback) { callback_ = std::move(callback); }
    // Builds the model from the current equipment (or the tutorial tank).
    void avtResetEquip();
    // Refreshes the kind of part of that equipment number from the current equipment; the number only
    // selects the kind.
    void avtPreviewEquip(const std::string& equipno, Callback<> callback);
    void chrUpdatePaperdoll();
    PaperdollSpace::PaperdollCaster& paperdoll() { return *paperdoll_; }

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<UIAvatar>& t) {
        t.method("avtResetEquip", &UIAvatar::avtResetEquip);
    }

private:
    static TankModelParts equippedParts();
    void assemble();

    std::unique_ptr<PaperdollSpace::PaperdollCaster> paperdoll_;
};

}  // namespace game
