// The loader's enter-game stages: scripts, network, game data, languages and the settings taken from them.
#include <fmt/format.h>

#include <charconv>

#include "base/Services.h"
#include "core/Logger.h"
#include "core/ScriptMachine.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/ExpressionEvaluation.h"
#include "engine/PlayerPrefs.h"
#include "net/GameNet.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/DeviceInterface.h"
#include "platform/SDKLoader.h"
#include "protocol/codec/ProtocolEnum.h"
#include "protocol/codec/commands.h"
#include "resources/LanguageTexts.h"
#include "resources/LoaderHost.h"
#include "resources/TankLoader.h"

namespace game {
namespace {

// A missing network object counts as not started, so callers need no null check of their own.
bool netStarted() {
    const GameNet* net = GameNet::instance();
    return net && net->isStartNet();
}

// A command by its value name (case-sensitive) or its decimal number.
std::optional<protocol::Commands> commandOf(const std::string& text) {
    // The name is tried first, so digits are parsed only for text that names no command.
    if (auto named = protocol::enumFromName<protocol::Commands>(text)) return named;
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` succeeds on a leading number alone, so the end is checked as well: "12" passes,
    // while "12a" stops at the "a" and is refused. Empty text and a leading space are errors too.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return protocol::enumFromNumber<protocol::Commands>(number);
}

}  // namespace

// Without either list the result is empty. Otherwise the names keep the order of the list they
// come from.
std::vector<std::string> TankLoader::scriptBundles() {
    const auto& current = locator().assetList();
    const auto& list = current && !current->entries().empty() ? current : locator().rawAssetList();
    std::vector<std::string> names;
    if (!list) return names;
    // Takes "lua" itself and names beginning with "lua_": "lua_ui" is taken, "luabase" is not.
    for (const auto& entry : list->entries())
        if (entry.key == "lua" || entry.key.starts_with("lua_")) names.push_back(entry.key);
    return names;
}

// The order matters: the settings at the end are read from the game data, so they wait for both
// loading routines. There are two early exits, one without a network and one after failed data or
// texts. Both leave the request limits, control mode, move frequency and UI root untouched. The
// network exit does not set `enterGameFailure_`, so that field alone does not tell whether the
// stage completed.
engine::Routine TankLoader::loaderEnterGameLoad() {
    Logger::Log("** loaderEnterGameLoad start", "white");
    Logger::Log("script startup...", "white");
    // A false result only leaves out the "ok" line; the stages below run either way.
    if (Services::current().get<ScriptMachine>().startWithAssetBundles(scriptBundles(), platformConfigStr))
        Logger::Log("script startup...ok", "white");

    Logger::Log("record game version...", "white");
    Services::current().get<LoaderHost>().setLastGameVersion(DeviceInterface::GetBundleVersion());
    Logger::Log("record game version... ok", "white");

    Logger::Log("net startup...", "white");
    // The counter rises after a failed start and is tested before the wait: starts happen at
    // counts 0 to 10, with ten waits between them. A network that never starts therefore holds
    // this stage for about ten seconds.
    for (int startNetAttemptCount = 0;;) {
        // Fetched again on each pass, because the object may appear or go away during the wait.
        GameNet* net = GameNet::instance();
        const bool started = net && net->StartNet();
        if (started || netStarted() || startNetAttemptCount >= kStartNetAttemptMaxCount) break;
        ++startNetAttemptCount;
        Logger::Log("try to start net", "white");
        // A network that does not start is tried again a second later, at most 10 times.
        co_await engine::WaitForSeconds{kStartNetRetrySeconds};
    }
    Logger::Log("check game net", "white");
    // The loop also ends when its attempts run out, so the state is asked once more here. This
    // answer decides, not what `StartNet` returned.
    if (!netStarted()) {
        Logger::Log("miss net break", "red");
        co_return;
    }
    Logger::Log("net startup... ok", "white");
    (void)ExpressionEvaluation::ExpressionEval("1*1")
        .Evaluate();  // the first evaluation builds the evaluator's tables
    // The loader's pause of 0.2 s after the evaluator's warm-up, before the game data.
    co_await engine::WaitForSeconds{0.2};

    Logger::Log("init data...", "white");
    co_await _loaderDataFiles();
    Logger::Log("int data... ok", "white");
    Logger::Log("init lang...", "white");
    co_await _loaderLang();
    Logger::Log("init lang...ok", "white");
    Logger::Log("lang and data finished", "white");
    // Nothing below has its data: the run ends with the failure rather than a game without texts.
    if (enterGameFailure_) co_return;

    // Valid only after `_loaderDataFiles` has filled the accessor, hence below the failure check.
    const auto config = DataAccessor::instance().configGetData();
    std::vector<protocol::Commands> commands;
    // A missing list counts as an empty one; the network then still receives the limit time, with
    // no commands.
    const auto cmds = config->dtcGetRepeatRequestLimitCmds().value_or(std::vector<std::string>{});
    Logger::Log(fmt::format("repeatRequestCmdLimitMap cmds Count = {0}", cmds.size()), "white");
    // An unknown entry is logged and skipped without stopping the others. A command given twice,
    // say once by name and once by number, is kept once, at its first place.
    for (const auto& text : cmds) {
        const auto command = commandOf(text);
        if (!command)
            Logger::LogError("repeatRequestCmdLimitMap: no command " + text, "red");
        else if (std::find(commands.begin(), commands.end(), *command) == commands.end())
            commands.push_back(*command);
    }
    if (GameNet* net = GameNet::instance())
        net->setRepeatRequestLimit(config->dtcGetRepeatRequestLimitTime(), commands);
    Logger::Log("repeatRequestCmdLimitMap finished", "white");
    // Without an accepted platform configuration the control mode is 0.
    Services::current().get<LoaderHost>().setDefaultOperate(ptConfig ? ptConfig->mode : 0);
    tankMoveFrequency = config->dtcGetMoveFrequency();
    // Comes last, when texts, limits and control mode are already in place.
    Services::current().get<LoaderHost>().initUiRoot();
    Logger::Log("** loaderEnterGameLoad finished", "white");
}

// The callback writes into a local of this routine, which stays alive while the load is awaited. A
// value still empty afterwards means failure. The reason goes into `enterGameFailure_`, which
// `loaderEnterGameLoad` tests only after the language stage.
engine::Routine TankLoader::_loaderDataFiles() {
    std::optional<std::string> data;
    co_await LoadEx(
        "datafiles", "data",
        [&data](bool ok, const std::string&, const Asset& asset) {
            if (ok) data = asset;
        },
        false, false);
    if (!data) {
        enterGameFailure_ = "game data not loaded";
        Logger::LogError("[Tank Loader] load data failure", "red");
        co_return;
    }
    // Bad data is turned into a stored reason here, so the exception does not leave the routine
    // and the language stage still runs. If that fails as well, its reason replaces this one.
    try {
        DataAccessor::instance().loadDataText(*data);
    } catch (const std::exception& e) {
        enterGameFailure_ = e.what();
        Logger::LogError(std::string("[Tank Loader] load data failure: ") + e.what(), "red");
    }
}

// Both texts are asked for in one request. "lang" must be there and not empty; "lang2" is
// optional.
engine::Routine TankLoader::_loaderLang() {
    std::optional<std::map<std::string, std::string>> assets;
    std::vector<std::pair<std::string, std::string>> names{{"datafiles", "lang"}, {"datafiles", "lang2"}};
    co_await LoadsEx(
        std::move(names),
        [&assets](bool ok, const std::map<std::string, std::string>& loaded) {
            if (ok) assets = loaded;
        },
        false, false);
    // Without assets the iterator is a mere placeholder: the test below checks `assets` first and
    // never compares it.
    const auto lang = assets ? assets->find("lang") : std::map<std::string, std::string>::const_iterator{};
    if (!assets || lang == assets->end() || lang->second.empty()) {
        enterGameFailure_ = "language texts not loaded";
        Logger::LogError("[Tank Loader] load lang failure", "red");
        co_return;
    }
    const auto lang2 = assets->find("lang2");
    std::string language;
    try {
        // A missing "lang2" is passed as "{}", an empty JSON object, so two texts are handed over
        // in either case. The views point into `assets`, which outlives the call.
        language =
            installLanguageTexts({lang->second, lang2 == assets->end() ? std::string_view("{}")
                                                                       : std::string_view(lang2->second)});
    } catch (const std::exception& e) {
        enterGameFailure_ = "language texts are not JSON objects";
        Logger::LogError(std::string("[Tank Loader] load lang failure: ") + e.what(), "red");
        co_return;
    }
    if (language.empty()) {
        Logger::LogError("[Tank Loader] the language texts hold neither the UI language nor the default",
                         "red");
        co_return;
    }
    // What is saved is the language that was installed, so the preference and the platform SDK are
    // given the same one.
    engine::PlayerPrefs::SetString("Lang", language);
    if (auto* sdk = SDKLoader::instance().curActive.get()) sdk->sdkChangeLang(language);
}

// The caller gets no result: the texts are replaced when the routine finishes, and problems appear
// in the log.
void TankLoader::loaderLang() {
    StartCoroutine(_loaderLang());
}

}  // namespace game
