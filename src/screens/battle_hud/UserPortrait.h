#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/RMKillMsg.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BuffGroup;
class ObjectCache;
class UISliderRun;

// The plate over another tank or a building: name, legion, flag, health bar and buffs in the colour
// of its side, edge arrows while the tank is beside or behind, and the revenge mark.
class UserPortrait : public engine::Component {
public:
    std::int64_t userId = 0;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<UISliderRun> hpSlider;
    engine::Ref<engine::ui::Image> HpFront;
    engine::Ref<engine::ui::Text> nameObj, LegionnameObj;
    engine::Ref<engine::ui::Image> countryImg;
    std::vector<engine::Ref<engine::ui::Image>> ArrowIcons;
    engine::Ref<engine::GameObject> leftArrow, rightArrow, downArrow;
    engine::Ref<BuffGroup> buffGroup;
    engine::Ref<engine::ui::Image> revengeImg;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Animator> animator;
    glm::vec2 screenSize{0.0f}, halfScreen{0.0f};
    float moveSpeed = 3;
    float maxDistance = 0;
    bool revenge_ = false;
    // The revenge markers of the tank that killed the player: one on the minimap, one on screen.
    engine::Ref<ObjectCache> miniCacheObj, screenCacheObj;
    std::string curRevengeMinMapGUID;
    static constexpr glm::vec4 red_color{0.82f, 0.184f, 0.16f, 1};
    static constexpr glm::vec4 green_color{0, 1, 0, 1};

    // `name` is shown as written; `lv` is not shown.
    void uptInit(std::int64_t uId, engine::Transform* player, const std::string& name,
                 const std::string& country, std::int64_t teamId, int lv);
    void setRevenge(bool value);
    // Whether a tank of `teamId` is shown as an ally: a team id of 0 is no team, at filling and after a
    // birth.
    static bool isAlly(std::int64_t teamId, std::int64_t ownTeamId);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    static void describe(engine::TypeBuilder<UserPortrait>& t);

private:
    void msgDamage(std::int64_t uId, std::int64_t sourceId, std::int32_t damage, std::int32_t targetcurhp,
                   bool critical);
    void TankBorn(std::int64_t tankid);
    void Restart();
    void tankBloodUpdate(std::int64_t tankid, std::int32_t blood, float maxHealth);
    void msgKill(RMKillMsg msg);
    void msgAvatarHideNotice(std::int64_t id, bool isHide);
    void colour(const glm::vec4& c);
    void makeRevengeMarkers();
    void clearRevengeMarkers();
    void refreshLegion();
    void revive();
    void fallen();
    void place(bool ease);
    void listen(bool on);

    bool listening_ = false;
    bool containerShown_ = true;
    Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> damage_;
    Callback<std::int64_t> born_;
    Callback<> restart_;
    Callback<std::int64_t, std::int32_t, float> blood_;
    Callback<RMKillMsg> kill_;
    Callback<std::int64_t, bool> hide_;
};

}  // namespace game
