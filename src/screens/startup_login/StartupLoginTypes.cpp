/*
 * Enters the component classes of the start-up, login, settings and tutorial screens in the
 * engine's type registry, each under a string name. One function makes all the entries in a single
 * pass; it keeps no state of its own and works on the registry the caller hands in.
 */
#include "screens/startup_login/StartupLoginTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/startup_login/BindWindow.h"
#include "screens/startup_login/CameraShareWindow.h"
#include "screens/startup_login/LoginPanel.h"
#include "screens/startup_login/LoginPanelEditor.h"
#include "screens/startup_login/SendBugWindow.h"
#include "screens/startup_login/SetChangLangMaxWindow.h"
#include "screens/startup_login/SetSubWindows.h"
#include "screens/startup_login/SetWindow.h"
#include "screens/startup_login/StartupPanel.h"
#include "screens/startup_login/SysNoviceTask.h"
#include "screens/startup_login/TutorialHand.h"
#include "screens/startup_login/TutorialNotice.h"
#include "screens/startup_login/TutorialWindow.h"
#include "screens/startup_login/UpdateWindow.h"

namespace game {

// The compiler does not tie the string to the class beside it. Renaming a class leaves its string
// as it was, and changing a string breaks the match with templates that still hold the old one.
void registerStartupLoginTypes(engine::TypeRegistry& types) {
    types.add<LoginPanel>("LoginPanel");
    types.add<LoginPanelEditor>("LoginPanelEditor");
    types.add<StartupPanel>("StartupPanel");
    types.add<UpdateWindow>("UpdateWindow");
    types.add<SetWindow>("SetWindow");
    types.add<SetChangLangMaxWindow>("SetChangLangMaxWindow");
    types.add<LangItem>("LangItem");
    types.add<SetControlMaxWindow>("SetControlMaxWindow");
    types.add<SetPicQAMaxWindow>("SetPicQAMaxWindow");
    types.add<SetOtherMaxWindow>("SetOtherMaxWindow");
    types.add<SendBugWindow>("SendBugWindow");
    types.add<BindWindow>("BindWindow");
    types.add<CameraShareWindow>("CameraShareWindow");
    types.add<TutorialWindow>("TutorialWindow");
    // The derived dialogue has its own entry beside its base, so a template can name either of the
    // two.
    types.add<TutorialWindowEx>("TutorialWindowEx");
    types.add<TutorialHand>("TutorialHand");
    types.add<TutorialNotice>("TutorialNotice");
    types.add<TutorialImageNotice>("TutorialImageNotice");
    types.add<TutorialManager>("TutorialManager");
    types.add<SysNoviceTask_Evt>("SysNoviceTask_Evt");
    types.add<SysNoviceStateMethod>("SysNoviceStateMethod");
    types.add<SysNoviceTaskTool>("SysNoviceTaskTool");
}

}  // namespace game
