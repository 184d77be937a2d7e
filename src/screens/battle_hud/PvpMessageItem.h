#pragma once
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PVPKillMsgGroup;

// A pooled kill-feed row: one text (a pick-up) or two (killer, killed). Every newer row moves the
// shown ones one step down; a row leaves at the end of its clip or when the feed is full.
class PvpMessageItem : public ObjectCache {
public:
    engine::Ref<engine::ui::Text> content, killer, killed;
    engine::Ref<engine::ui::Image> PvpMsgUserLv, PvpMsgKillerLv, PvpMsgKilledLv;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PVPKillMsgGroup> msgGroup;
    float moveneedtime = 0.8f;
    float mistakefloat = 2;
    float moveDistance = 40;
    float LastX = 0, LastY = 0, LastZ = 0;
    bool isrun = false;

    // Starts one step down; a newer row during a step adds no second step.
    void NewMsg();
    void playFinished();

    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<PvpMessageItem>& t);

private:
    Callback<> newMsg_;
    bool listening_ = false;
};

}  // namespace game
