#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace engine

namespace game {

struct ShopItemInfo;
struct SocialUserData;
class ItemPanel;
namespace protocol {
class Equip;
}

// The battle's pause cover: quick settings, the spare equipment and the friends to invite, with continue
// and exit. The battle goes on underneath.
class PauseWindow : public Window {
public:
    static constexpr const char* kWindowName = "PauseWindow";
    static constexpr const char* kEquipRow = "Prefab/UI/Panel/FightingEquipItem";
    static constexpr const char* kFirstEquipKind = "itm_type_pd_turret";
    static constexpr const char* kInviteRow = "Prefab/UI/Panel/FriendItem";

    engine::Ref<engine::GameObject> lockRootObj;
    std::string curequiptype;
    bool isBgmOn = false, isPlaysoundOn = false, isUseShake = false, isSingleHand = true, start = false;

    engine::Ref<engine::GameObject> equipObj, inviteObj, setObj;
    engine::Ref<ItemPanel> equipPanelObj, invitePanelObj;
    // Shown on the invite tab while no friend is free to invite.
    engine::Ref<engine::GameObject> inviteEmptyObj;
    engine::Ref<engine::ui::Slider> bg_sound, game_sound;
    engine::Ref<engine::GameObject> BgmSoundIsOnIcon, PlaySoundIsOnIcon, UseShakeIsonIcon, UseHighQAIsonIcon,
        SingleHandOperIsonIcon, DoubleHandOperIsonIcon, OpositeDirectionSign, SightBeadIcon,
        UseAutoLockIsonIcon;

    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(false); }

    void pauseShow(const std::string& tab);
    void equipRefresh(const std::string& kind);
    void continueButton();
    void exitButton();
    void CloseWindow();
    void BgmSound();
    void PlaySound();
    void UseShake();
    void UseHighQA();
    void ChangeOperMod(bool issingle);
    void MoveDirection();
    void UseLeftSightBead();
    void UseAutoLock();
    void OnValuechange(const std::string& slider);
    void ChangeBtnDown();
    void PlayButtonSound();

    using Owned = std::function<std::shared_ptr<protocol::Equip>(const std::string& equipno)>;
    using LeftTime = std::function<int(const std::string& equipno)>;
    // The shop entries of spare equipment to show: owned, not a trial number (2500 to 2999), not expired
    // (time left above 0, or -1 for ever) and not mounted now.
    static std::vector<std::shared_ptr<ShopItemInfo>> spareEquipment(
        const std::vector<std::shared_ptr<ShopItemInfo>>& entries, const Owned& owned, const LeftTime& left);

    // The installed friends free to invite, in the list's order: online and in no room.
    static std::vector<SocialUserData> invitable(const std::vector<SocialUserData>& friends);

    static void describe(engine::TypeBuilder<PauseWindow>& t);

private:
    void setRefresh();
    void inviteRefresh();
    engine::Routine WaitHighQA();
    engine::RoutineHandle highQA_;
};

}  // namespace game
