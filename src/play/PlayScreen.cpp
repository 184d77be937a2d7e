#include <boost/json.hpp>

#include <filesystem>

#include "data/DataWindow.h"
#include "data/JsonRow.h"
#include "engine/Engine.h"
#include "engine/ui/UiTypes.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "lua/Util.h"
#include "net/Account.h"
#include "platform/BasePlatformAccount.h"
#include "play/PlayCapture.h"
#include "play/PlayLook.h"
#include "play/PlayRunner.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

// The screen steps: windows opened as their openers open them, and pictures of the screen.
namespace game {
namespace {

// As a row of the window table opens its window: a name the window manager loads (a script-driven
// window of the bundles, or a template of the asset folder) through it, any other through the
// scripts' "LuaUIManager.Open", as the garage's script buttons do. False when no window of that name
// stands after it: a script-driven window without its bundle, or a name the scripts have no window for.
bool openWindow(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params) {
    const UIManager* m = UIManager::instance();
    const bool script = name.starts_with("luaui_");
    const bool managed =
        script || (m && std::filesystem::exists(m->assetFolder + "/" +
                                                HelperGeneral::hlpGetUIPanelPath(name) + ".json"));
    const boost::json::value row{
        {"id", name}, {"windowname", name}, {"max", 0}, {"tip", ""}, {"isLuaWindow", managed ? 0 : 1}};
    HelperNotices::hlpOpenTableWindow(WindowInfo(JsonRow("window", name, row)),
                                      params.empty() ? std::nullopt : std::optional(params));
    if (!managed) return Util::CallMethodPRet<bool>("LuaUIManager.IsOpen", name);
    return !script || UIManager::UIMIsOpened(name);
}

// A pane that a window of another screen hosts, made from its own template on the window layer, as
// that window makes it; false when there is no such template.
bool openPart(const std::string& name) {
    return UIManager::instantiateTemplate(HelperGeneral::hlpGetUIPanelPath(name),
                                          UIManager::rootOf(WindowType::WT_WINDOW)) != nullptr;
}

// A recycle request as another client could send it, whatever the screens allow, for the server's checks.
void recycleAccessories(const std::vector<std::string>& ids) {
    if (ModuleServices* services = ModuleServices::current())
        services->accHandle.accRecycleAccessoryRequest(ids);
}

// The player signs in to the device's player service, as a phone's player would before the game
// offers to bind: the desktop's stand-in service is the server's. Done once the account is signed in.
bool platformLogin(bool first) {
    Account& account = Account::instance();
    if (first) {
        if (!account.accBindPlatform)
            account.accBindPlatform = std::make_shared<QVPlatformAccout::GameCenterPlatformAccount>();
        account.accPlatformLogin(false);
    }
    return account.isAccPlatformLogin();
}

}  // namespace

std::optional<bool> PlayRunner::runScreen(const PlayStep& step, bool first) {
    const std::string& a = step.action;
    if (a == "open-window") {
        if (first && !openWindow(step.text, step.params)) fail("no window named " + step.text + " opens");
        return status_ == Status::Running;
    }
    if (a == "open-part") {
        if (first && !openPart(step.text)) fail("no template for the part " + step.text);
        return status_ == Status::Running;
    }
    if (a == "recycle-accessories") {
        if (first) recycleAccessories(step.targets);
        return true;
    }
    if (a == "screenshot") {
        // Drawn as --screenshot draws the screen.
        if (!engine::ui::writeScreenshot(step.text)) {
            fail("the screenshot cannot be written to " + step.text);
            return false;
        }
        print_("screenshot written to " + step.text);
        // What the picture shows passes the look sweep's checks.
        std::vector<std::string> open;
        for (const auto& line : lookAtShownScreen(step.text, open)) print_(line);
        if (!open.empty()) {
            fail("the screenshot " + step.text + " shows " + std::to_string(open.size()) +
                 " look finding(s) outside the look exceptions, the first: " + open.front());
            return false;
        }
        return true;
    }
    if (a == "capture-markers") {
        std::string why;
        if (!makeCaptureMarkers(why)) fail(why);
        return status_ == Status::Running;
    }
    if (a == "platform-login") return platformLogin(first);
    if (a == "take-pic") {
        takeSharePicture();
        return true;
    }
    if (a == "app-pause") {
        // The application sent to the background (true) or brought back (false), as the phone reports it.
        if (first) engine::Engine::current().setPaused(step.down);
        return true;
    }
    return std::nullopt;
}

}  // namespace game
