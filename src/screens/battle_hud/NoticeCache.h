#pragma once
#include <cstdint>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One notice of the notice layer, filled by its kind from a `NoticeCacheData` and played by one of its
// two animator states.
class NoticeCache : public ObjectCache {
public:
    struct NoticeCacheData {
        std::string type{}, itemNo{};
        std::int32_t num = 0;
        std::int64_t userID = 0;
        std::string msg{};
        std::int32_t keepTime = 0;
        std::string equipNo{};
        bool IsShowText = false, isReverge = false;
        std::string killRewardKey{};
        std::int32_t killRewardCount = 0;
    };

    engine::Ref<engine::ui::Image> noticeImg;
    engine::Ref<engine::ui::Text> noticeTx;
    engine::Ref<engine::ui::Image> noticeBg;
    engine::Ref<engine::Animator> noticeAni;
    std::string bundleKey, iconName;
    bool isAnimat1 = false;
    NoticeCacheData ncd;

    void itemRefresh(const NoticeCacheData& data);
    // Two notices in a row on one object alternate the states, so each restarts from its beginning.
    void PlayAni();
    void finishPlay();

    static void describe(engine::TypeBuilder<NoticeCache>& t);

private:
    void setText(const std::string& text);
    void showText(bool shown);
    void fillBattleNotice();
    void fillItemFail();
    void fillKillReward();
    void fillBigAttack();
    engine::Routine dropCountdown();
};

}  // namespace game
