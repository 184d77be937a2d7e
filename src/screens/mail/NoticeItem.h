#pragma once
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/NoticeManager.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// One announcement moving right to left across the banner: it lets the next one start once its right end
// is `destance` inside the banner, and goes back to the pool past the banner's end.
class NoticeItem : public ObjectCache, public INoticeBannerItem {
public:
    engine::Ref<engine::ui::Text> Time, Content;
    engine::Ref<engine::Transform> EndTrans;
    float speed = 2;
    float destance = 2;
    bool isStop = true;
    bool isSendAllInMes = false;
    engine::Ref<engine::Transform> ParentStarTrans, ParentEndTrans;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }
    void noticeShow(const NoticeInfo& info, engine::Transform* start, engine::Transform* end) override;
    void ReFreshData(const NoticeInfo& data);
    void LateUpdate() override;

    static void describe(engine::TypeBuilder<NoticeItem>& t);
};

}  // namespace game
