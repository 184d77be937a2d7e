#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Shadow;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
struct ActiveInfo;

// One activity tab of the sign-in hub: its id (also its pane's pool key), label, the pane's refresh
// parameter, the pane template and where panes go, and whether its notice mark shows.
struct TapItemInfo {
    std::string tapid;
    std::string textkey;
    std::optional<std::string> parameter;
    engine::GameObject* windowobj = nullptr;
    engine::Transform* parenttrans = nullptr;
    bool noticestate = false;
};

// The sign-in hub: a "reward" top tab with the running activities' tabs beside the selected one's pane,
// and a "notice" top tab with the embedded notice list.
class SignInMixWindow : public Window {
public:
    static constexpr const char* kWindowName = "SignInBigWindow";
    static constexpr const char* kTapTemplate = "Prefab/UI/Panel/SignInMixTapItem";

    // Pane key to template key, in the hub's loading order.
    static const std::vector<std::pair<std::string, std::string>>& paneTemplates();

    engine::Ref<engine::Transform> TapCacheWindowParent;
    engine::Ref<ItemPanel> tappanel;
    std::vector<engine::Ref<engine::GameObject>> needjusthidobjs;
    engine::Ref<Window> noticewindow;
    std::map<std::string, engine::GameObject*> gameobjmap;
    std::string curActivetip = "signin";
    engine::Ref<engine::GameObject> RewardPart, NoticePart;
    std::string defaultsprite, isonsprite;
    engine::Ref<engine::ui::Image> rewardTapIcon, noticeTapIcon;
    engine::Ref<engine::ui::Text> rewardTapText, noticeTapText;
    engine::Ref<engine::ui::Shadow> rewardTapshadow, noticeTapshadow;

    SignInMixWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void ChangeShowHigh() override;
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;

    void ChangeTap(const std::string& TapId);
    void IniteUI(const std::string& tapid);
    void MesRefreshSelect(const std::string& selcettip) { curActivetip = selcettip; }
    void ReturnBtn();

    // The tabs the running activities give now, in activity order, with the hub's templates.
    std::vector<TapItemInfo> buildTabs() const;

    static void describe(engine::TypeBuilder<SignInMixWindow>& t);

private:
    void loadPanes();
    void selectTab(const std::string& tapid);
    void listen(bool on);

    Callback<std::string> selected_;
    bool listening_ = false;
};

}  // namespace game
