#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/AnimatedWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ImageSP;
class TransRotation;

// Buys power for crystals: the dial of the current power, the time to the next refill, the price of
// the next purchase and the purchases left today. Power and balances change only by the server's answer.
class BuyPowerWindow : public AnimatedWindow {
public:
    using Text = engine::ui::Text;
    using Image = engine::ui::Image;
    using Object = engine::Ref<engine::GameObject>;

    engine::Ref<Text> UseMoneyCount, TimeText, BuyLimitCount, BuyButtonDes, MoreTimeText, canButCount;
    engine::Ref<Text> fbShareRewardCount, DisCountTx;
    Object TimePart, MaxPowerPart, BuyCoustPart, fbShareObjBtn, fbShareRewardObj, DisCountPart;
    engine::Ref<ImageSP> CurPowerImage;
    engine::Ref<Image> Point, BuyButton, costTypeImg, fbShareRewardIcon;
    engine::Ref<TransRotation> PointRotation;
    std::string ButtonShow, ButtonHid;

    std::int32_t maxPowerCount = 0;
    std::uint32_t _powertimerId = 0;
    std::int32_t _powertime = 0, _lastPowerTime = 0, powerBetweenTime = 0;
    float runtimestep = 0.5f;
    std::int32_t maxPowershow = 10, maxBuyPowerCount = 0;
    std::optional<std::string> fbquestid;
    std::int32_t isusediscount = 100, needPowerCount = 0;
    float LastPower = 0, LastPoint = 0;
    bool isFirstin = true;

    BuyPowerWindow() { WindowLevel = 25; }
    void Awake() override { WindowLevel = 25; }

    // The dial for power p: its fill (0 to 1), the needle angle and the power beyond the dial (0: none).
    struct Dial {
        float fill, angle;
        std::int32_t beyond;
    };
    static Dial dialOf(std::int32_t power, std::int32_t full);
    // The ordinal of the next purchase today, or none when no purchase is left.
    std::optional<std::int32_t> nextPurchase() const;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void OpenAnimationFinished() override;

    void BuyPower();
    void CloseWindow();
    // The share button's entry: sharing is the platform's own, so the window does nothing here.
    void onClickShare() {}
    void UIrefresh();
    void QuestRefresh() { RefreshFbReward(); }
    // The share quest's first reward line on the share button, until the quest is done or claimable.
    void RefreshFbReward();
    // The "icon_item" sprite of a share reward's type.
    static std::string shareRewardIcon(const std::string& type);
    void refreshVip();

    static void describe(engine::TypeBuilder<BuyPowerWindow>& t);

private:
    void subscribe(bool add);
    void dailyLimit();
    void leftCount();
    void setBuyButton(bool on);
    void powerTimeUpdate();
    void stopCountdown();
    engine::Routine countdown();
    std::int32_t serverSeconds() const;

    Callback<> powerChanged_, questChanged_, shared_;
    IconSlot shareIcon_;
    engine::RoutineHandle countdown_;
};

}  // namespace game
