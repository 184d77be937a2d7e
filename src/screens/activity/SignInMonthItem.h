#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SignInBigWindow;

// One day cell of the sign-in calendar: its reward, the VIP double badge, the signed marker and mask,
// today's highlight and the re-sign button of a missed day.
class SignInMonthItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> RewardIcon;
    engine::Ref<engine::ui::Text> RewardCount, DayNumber;
    engine::Ref<engine::GameObject> VipSignPart;
    engine::Ref<engine::ui::Text> VipSignPartText;
    engine::Ref<engine::GameObject> HasSignPart, SignaniPart, RewardHasSignObj, ResignInPart, MaskImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<SignInBigWindow> page;  // the calendar that shows the cell
    engine::Transform* mTrans = nullptr;
    std::int32_t curDay = 0;
    std::string currewardno;
    std::int32_t vip = 0;
    bool ishassignin = false;

    bool isThison() const { return isthison; }
    void setThison(bool on);

    // `today` is the calendar's day number of today: an unsigned earlier day is a missed one.
    void RefreshUI(const std::string& rewardNo, std::int32_t curday, std::int32_t Vip, bool IsHasSignIn,
                   std::int32_t today);
    void ReSignInMethod();
    void PlyAnimat();
    void SignInAnimatOver();
    void showContentwindow();
    void setAnimatorOn(bool on);

    static void describe(engine::TypeBuilder<SignInMonthItem>& t);

private:
    engine::Routine latershowcontent();

    bool isthison = false;
    engine::RoutineHandle later_;
};

}  // namespace game
