#pragma once
#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace game {

class ItemPanel;

// The operator's notices as a pane of the sign-in hub: one list, drawn when its reply arrives.
class NoticeMailWindow : public AnimatedWindow {
public:
    static constexpr const char* kWindowName = "NoticeMailWindow";

    engine::Ref<ItemPanel> noticepanel;

    NoticeMailWindow();
    void OnEnable() override { listen(true); }
    void OnDisable() override { listen(false); }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void UIRefresh();
    void updateSysNoticeList();
    void hasNewNoticerefresh();

    static void describe(engine::TypeBuilder<NoticeMailWindow>& t);

private:
    // Activation and opening both ask for the listeners; they are held once.
    void listen(bool on);

    Callback<> noticeList_, newNotice_;
    bool listening_ = false;
};

}  // namespace game
