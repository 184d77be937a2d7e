#include "startup/CompositionRoot.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "engine/Debug.h"
#include "startup/AbsentServices.h"
#include "startup/ExpansionFiles.h"
#include "startup/GameFlowService.h"
#include "ui/UIManagerService.h"

namespace game {
namespace {

template <class I, class Absent>
void provideOr(Services& services, std::shared_ptr<I> given) {
    services.provide<I>(given ? std::move(given) : std::make_shared<Absent>());
}

}  // namespace

void composeServices(Services& services, SubsystemServices given) {
    // core
    provideOr<ResourceService, AbsentResources>(services, std::move(given.resources));
    provideOr<BattleService, AbsentBattle>(services, std::move(given.battle));
    provideOr<ScriptMachine, AbsentScriptMachine>(services, std::move(given.scripts));
    provideOr<LocalRoomService, AbsentLocalRoom>(services, std::move(given.localRoom));
    // data
    services.provide<UiService>(given.ui ? std::move(given.ui) : std::make_shared<UIManagerService>());
    provideOr<HelperService, AbsentHelpers>(services, std::move(given.helpers));
    provideOr<ActivityService, AbsentActivities>(services, std::move(given.activities));
    // platform
    provideOr<NetworkService, AbsentNetwork>(services, std::move(given.network));
    provideOr<SessionService, AbsentSession>(services, std::move(given.session));
    provideOr<SocialService, AbsentSocial>(services, std::move(given.social));
    provideOr<AdService, AbsentAds>(services, std::move(given.ads));
    services.provide<GameFlow>(std::make_shared<GameFlowService>());
    // startup
    services.provide<ExpansionFiles>(std::make_shared<DesktopExpansionFiles>());

    const auto absent = services.absentNames();
    engine::Debug::Log(absent.empty() ? std::string("services absent: none")
                                      : fmt::format("services absent: {}", fmt::join(absent, ", ")));
}

}  // namespace game
