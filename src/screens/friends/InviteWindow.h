#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The invite programme: the player's own code to share, a friend's code to enter once, and what
// inviting pays.
class InviteWindow : public AnimatedWindow {
public:
    static constexpr const char* kWindowName = "InviteWindow";

    engine::Ref<engine::ui::InputField> ipf;
    engine::Ref<engine::GameObject> HasInviteDes, InviteIdButton;
    engine::Ref<engine::ui::Text> InviteTotleDes, InviteTotleGetDD, InviteOtherDes, InviteOthergetDD,
        InviteMilitaryDes, InviteMilitarygetDD, InviteInputGetDes;
    engine::Ref<engine::ui::Image> inviterewardimg, inviteotherrewardimg, invitemilitoryrewardimg;

    // What one invited friend pays (per friend and per friend reaching the rank) and the most it can pay.
    struct Totals {
        std::int64_t perFriend = 0;
        std::int64_t most = 0;
    };
    static Totals totals(std::int32_t friendReward, std::int32_t rankReward, std::int32_t friendLimit,
                         std::int32_t rankLimit);
    // The military row of the target rank number.
    static std::string militaryId(std::int32_t target);

    InviteWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void OpenAnimationFinished() override;

    void uiRefresh();
    void InviteUpdate();
    void copyInviteCodeToClipboard();
    void GetGiftBtn();
    void CloseWindow();
    void pointerAnyWhere();

    static void describe(engine::TypeBuilder<InviteWindow>& t);

private:
    void listen(bool on);

    Callback<> inviteChanged_;
    bool listening_ = false;
};

}  // namespace game
