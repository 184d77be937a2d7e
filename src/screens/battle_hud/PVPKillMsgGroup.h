#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/BuffData.h"
#include "services/room_team/RMKillMsg.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PvpMessageItem;

// The kill feed: kills and the pick-ups of shown buffs as coloured lines, at most `maxCount` rows,
// the newest on top.
class PVPKillMsgGroup : public engine::Component {
public:
    engine::Ref<engine::GameObject> msgItem;      // a one-text row
    engine::Ref<engine::GameObject> killMsgItem;  // a two-text row
    int maxCount = 3;
    engine::Transform* mTrans_ = nullptr;
    std::vector<engine::Ref<PvpMessageItem>> msgItems_;

    void analyzeRMKillMsg(RMKillMsg msg);
    void getBuff(BuffData buff, bool showMsg);
    void pvpMsgPush(const std::string& text, int lv);
    void pvpKillMsgPush(const std::string& killerText, const std::string& killedText, int killerLv,
                        int killedLv);
    void OnMsgUIPop(PvpMessageItem* item);

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<PVPKillMsgGroup>& t);

private:
    PvpMessageItem* push(engine::GameObject* templateObj);

    Callback<RMKillMsg> kill_;
    Callback<BuffData, bool> buff_;
};

}  // namespace game
