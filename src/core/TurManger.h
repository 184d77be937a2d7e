#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

// The tutorial's state as the rest of the client asks for it: the tutorial shown, the page counter of
// its dialogue, the flags the novice-task scripts set, and the overlay's objects they show and move. A
// scene component; until the scene has one (and after it is gone) `instance` is a stand-by that keeps
// the same state, so what the login sets before the first scene is not lost.
class TurManger : public engine::Component {
public:
    static TurManger& instance();
    // The tutorial now shown: the dialogue window sets it when it opens a tutorial's pages.
    int GetCurTutorialID() const { return curTutorialID; }

    int curTutorialID = 1;
    // The page counter of the running tutorial text; the dialogue adds 1 per further page.
    int modelID = 1;
    int lastmodelId = 1;
    int noticeID = 1;
    int ImageIdx = 0;
    // True while a tutorial runs; the tutorial sets it.
    bool isTuring = false;
    // The first battle is the tutorial battle; the login sets it for a new player, the scripts read it.
    bool battleTur = false;
    // The tutorial step asks for a return; the driver-change pointer stays back while it is set.
    bool turReturn = false;
    bool closeTur = false;

    // The notice boxes, pictures, hand pointers, animated picture and dimming canvas the scripts show.
    engine::Ref<engine::GameObject> turNotice, turNotice2, turImage, turImage2, turNoticeHand, turNoticeHand2,
        aniImgTransImg, maskCanvas;
    // The template of the hand pointers the scripts make.
    engine::Ref<engine::GameObject> handTemplate;
    engine::Ref<engine::ui::Image> maskCanvasImage;
    // Tutorial windows the scripts keep open.
    std::vector<engine::Ref<engine::GameObject>> turwinList;

    // Back to a new manager's counters and flags.
    void reset() { takeState(TurManger()); }

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<TurManger>& t);

private:
    // The counters and flags, from one manager to the next.
    void takeState(const TurManger& from);

    static inline engine::Ref<TurManger> live_;
};

}  // namespace game
