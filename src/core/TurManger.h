#pragma once

namespace game {

// The tutorial's state as the rest of the client asks for it: the tutorial shown, the page counter of
// its dialogue and the flags the novice-task scripts set.
class TurManger {
public:
    static TurManger& instance() {
        static TurManger manager;
        return manager;
    }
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
};

}  // namespace game
