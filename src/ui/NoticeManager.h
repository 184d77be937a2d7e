#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

struct NoticeInfo {
    NoticeInfo(std::string name, std::string content)
        : NoticeName(std::move(name)), NoticeContent(std::move(content)) {}
    std::string NoticeName;  // the banner's time label
    std::string NoticeContent;
};

// What the announcement banner asks of its pooled item: show an announcement scrolling between two
// anchors (it broadcasts EVT_NOTICE_CANNEXT once it has moved far enough and returns itself to the
// pool past the end).
class INoticeBannerItem {
public:
    virtual ~INoticeBannerItem() = default;
    virtual void noticeShow(const NoticeInfo& info, engine::Transform* start, engine::Transform* end) = 0;
};

// The scrolling announcement banner: queues announcements and shows them one after another.
class NoticeManager : public engine::Component {
public:
    static constexpr const char* kItemTemplate = "Prefab/UI/Panel/NoticeItem";
    static constexpr std::size_t kQueueLimit = 20;

    static NoticeManager* instance() { return instance_.get(); }

    std::vector<std::shared_ptr<NoticeInfo>> DataList;  // element 0 is showing
    int CurIndex = 0;
    bool IsAcceptAdd = false;
    engine::Ref<engine::Transform> NoticeParent, StarTrans, EndTrans;
    engine::Ref<engine::GameObject> NoticeObj;

    void AddNotice(const std::shared_ptr<NoticeInfo>& info);
    void ShowNotice();
    void CloseNotice();
    void CleanUpNotice();
    // 1-based; none outside the queue.
    std::optional<std::string> GetNoticeContentByIndex(int index) const;

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<NoticeManager>& t);

private:
    void showFirst();
    void onCanNext();

    static inline engine::Ref<NoticeManager> instance_;
};

}  // namespace game
