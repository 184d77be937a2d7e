#include "startup/CompositionRoot.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "engine/Debug.h"
#include "lua/LuaScriptMachine.h"
#include "net/AccountSession.h"
#include "net/GameNetworkService.h"
#include "net/LoginHost.h"
#include "net/PlayerModules.h"
#include "resources/AssetBundleService.h"
#include "resources/EffectsResourceService.h"
#include "startup/AbsentServices.h"
#include "startup/ExpansionFiles.h"
#include "startup/GameFlowService.h"
#include "startup/StartupLoginHost.h"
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
    // Audio, effects and atlases answer their calls; the loader's calls are still absent.
    services.provide<ResourceService>(
        given.resources ? std::move(given.resources)
                        : std::make_shared<EffectsResourceService>(std::make_shared<AbsentResources>()));
    // resources
    services.provide<BundleService>(given.bundles ? std::move(given.bundles)
                                                  : std::make_shared<AssetBundleService>());
    provideOr<BattleService, AbsentBattle>(services, std::move(given.battle));
    provideOr<ScriptMachine, LuaScriptMachine>(services, std::move(given.scripts));
    provideOr<LocalRoomService, AbsentLocalRoom>(services, std::move(given.localRoom));
    // data
    services.provide<UiService>(given.ui ? std::move(given.ui) : std::make_shared<UIManagerService>());
    provideOr<HelperService, AbsentHelpers>(services, std::move(given.helpers));
    provideOr<ActivityService, AbsentActivities>(services, std::move(given.activities));
    // platform
    services.provide<NetworkService>(given.network ? std::move(given.network)
                                                   : std::make_shared<GameNetworkService>());
    // net
    provideOr<SessionService, AccountSession>(services, std::move(given.session));
    provideOr<PlayerModulesFactory, AbsentPlayerModulesFactory>(services, std::move(given.playerModules));
    services.provide<LoginHost>(given.loginHost ? std::move(given.loginHost)
                                                : std::make_shared<StartupLoginHost>());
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
