#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class LegionMember;
}

namespace game {

class LegionMaxWindow;

// One row of a member list: "active" for the legion window's rows, "NULL" for the spacer that ends
// the list, empty for the summary panel's rows. `trans` is the list's visible area; the pinned own
// row and the summary panel give neither it nor the window.
struct LegionMemberItemData {
    std::string type;
    std::shared_ptr<protocol::LegionMember> legmdata;
    engine::Ref<engine::ui::RectTransform> trans;
    engine::Ref<LegionMaxWindow> legionMaxWindow;
};

// A member of the shown legion: place, name, VIP, level, flag, job, military badge, weekly and daily
// activity and online mark, with the job actions the player's own job offers in his own legion. The
// actions only choose what is asked: the server decides and the legion pushes show the outcome.
class LegionMemberItem : public ObjectCache, public IPanelItem {
public:
    // Operation values of the action buttons besides a job: leave or put out, and "the host may not
    // leave while others remain".
    static constexpr std::int32_t kOut = -1;
    static constexpr std::int32_t kHostStays = -2;

    engine::Ref<engine::ui::Text> legionM_IdTx, legionM_NameTx, legionM_scoreTx, legionM_scoreTx2,
        legionM_lvNameTx, legionM_jobTx, btn1ObjTx, btn2ObjTx;
    engine::Ref<engine::ui::Image> legionM_flagImg, legionM_lightBgImg, legionM_vipIconImg,
        legionM_militaryImg, onlineImg, splitlineImg, bgImg;
    engine::Ref<engine::GameObject> root, jobBtnObj, jobBtnObj2, btn1Obj, btn2Obj;

    std::shared_ptr<protocol::LegionMember> legionMemberData;
    int idx = 0;
    std::int64_t guid = 0;
    std::string tmptype;
    engine::Ref<engine::ui::RectTransform> scrollRectTrans;
    engine::Ref<LegionMaxWindow> legionMaxWindow;
    glm::vec3 lastPosition{0};
    bool isOpen = false;
    std::int32_t btnJobValue1 = 0, btnJobValue2 = 0;
    std::function<void()> btn1Cb, btn2Cb;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FixedUpdate() override;

    // The member display of a row that holds a member.
    void fill(const LegionMemberItemData& row);
    void itemRefresh_NULL();
    void itemRefresh_True();
    void buttonRefreash(std::int32_t job);
    void SetBtn1Value(bool isActive, const std::string& textContent, std::int32_t operValue,
                      std::function<void()> cb);
    void SetBtn2Value(bool isActive, const std::string& textContent, std::int32_t operValue,
                      std::function<void()> cb);
    void openJobBtn();
    void closeJobBtn();
    void Btn1();
    void Btn2();
    void visitLegMember();
    void jobChange(std::shared_ptr<protocol::LegionMember> leg);
    void checkRankPlayerRect();
    // The pinned own row of the legion window follows member updates between these two calls.
    void Init();
    void Release();

    static void describe(engine::TypeBuilder<LegionMemberItem>& t);

private:
    void listen(bool on);
    void changeJob(std::int32_t job);
    bool isSelf() const;

    Callback<std::shared_ptr<protocol::LegionMember>> memberChanged_;
};

}  // namespace game
