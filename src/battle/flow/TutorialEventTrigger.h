/*
 * Holds the data of one tutorial marker and the two keys that link it to its neighbours. Markers
 * form a chain when the finished key of one leads to a step whose completion is another's receive
 * key.
 */
#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A marker of the tutorial level that chains its steps: when the step it waits for has finished, it
// announces the next one.
class TutorialEventTrigger : public engine::Component {
public:
    enum class ShowType { NOTICE_HAND = 0, NOTICE = 1, HAND = 2 };

    std::string receiveTriggerKey;
    // Empty ends the chain: onFinished then broadcasts nothing.
    std::string finishedTriggerKey;
    // Kept as an int and registered as one, so the ShowType numbers must stay stable for stored
    // values.
    int showType = static_cast<int>(ShowType::NOTICE_HAND);
    std::string noticeKey;
    int tutorialIdx = 0;
    int noticeId = 0;
    bool isDeleteLast = true;
    bool isShowMask = true;
    glm::vec3 noticePos{0.0f}, handPos{0.0f}, handRotate{0.0f};

    TutorialEventTrigger();
    void Awake() override;
    void OnDestroy() override;
    void msgReceiveTriggerFinished(std::string key);
    // Announces the next step without checking any key; msgReceiveTriggerFinished does the
    // matching beforehand.
    void onFinished();

    static void describe(engine::TypeBuilder<TutorialEventTrigger>& t) {
        t.field("receiveTriggerKey", &TutorialEventTrigger::receiveTriggerKey)
            .field("finishedTriggerKey", &TutorialEventTrigger::finishedTriggerKey)
            .field("showType", &TutorialEventTrigger::showType)
            .field("noticeKey", &TutorialEventTrigger::noticeKey)
            .field("tutorialIdx", &TutorialEventTrigger::tutorialIdx)
            .field("noticeId", &TutorialEventTrigger::noticeId)
            .field("isDeleteLast", &TutorialEventTrigger::isDeleteLast)
            .field("isShowMask", &TutorialEventTrigger::isShowMask)
            .field("noticePos", &TutorialEventTrigger::noticePos)
            .field("handPos", &TutorialEventTrigger::handPos)
            .field("handRotate", &TutorialEventTrigger::handRotate);
    }

private:
    Callback<std::string> finished_;
    // True between Awake and OnDestroy, while finished_ is registered.
    bool listening_ = false;
};

}  // namespace game
