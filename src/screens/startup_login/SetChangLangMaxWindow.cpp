/*
 * Lets the player pick another interface language and applies it on confirmation. The window
 * creates one row per offered language. A tapped row broadcasts its code, which the rows use to
 * move the mark and the window uses to remember the pending choice in CurLang. Nothing is stored
 * until Makesure, which writes the preference, tells the SDK, reloads the texts and restarts the
 * game.
 */
#include "screens/startup_login/SetChangLangMaxWindow.h"

#include <algorithm>
#include <boost/json.hpp>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/GameFlow.h"
#include "platform/SDKLoader.h"
#include "resources/TankLoader.h"
#include "screens/startup_login/SettingsHost.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kName = "SetChangLangMaxWindow";
constexpr const char* kRowTemplate = "Prefab/UI/Panel/LangItem";

// Rows and window share this one key, so a single broadcast reaches both; the listeners take the
// language code as a string.
std::string langKey() {
    return gameEventKey(GameEvents::EVT_LANG_CHANGE);
}

}  // namespace

LangItem::LangItem() : select_([this](std::string code) { SelectLangItem(std::move(code)); }) {}

void LangItem::describe(engine::TypeBuilder<LangItem>& t) {
    t.field("CityText", &LangItem::CityText)
        .field("IsSelectIcon", &LangItem::IsSelectIcon)
        .method("ChoseCity", &LangItem::ChoseCity);
}

// A row listens only while enabled. It has to hear the choices made in other rows too, because
// that is how it loses its own mark.
void LangItem::OnEnable() {
    Messenger::AddListener(langKey(), select_);
}

void LangItem::OnDisable() {
    Messenger::RemoveListener(langKey(), select_);
}

// The code is set before SelectLangItem runs, since that compares against it. A new row thus
// starts marked if it is the stored language: with "en" stored, the "en" row shows the mark and a
// "de" row does not.
void LangItem::itemRefresh(const std::pair<std::string, std::string>& row) {
    lang = row.first;
    if (auto* text = CityText.get()) text->setText(Localization::Get(row.second));
    SelectLangItem(engine::PlayerPrefs::GetString("Lang"));
}

void LangItem::SelectLangItem(std::string code) {
    if (auto* icon = IsSelectIcon.get()) icon->setEnabled(lang == code);
}

void LangItem::ChoseCity() {
    HelperGeneral::hlpPlyButtonSound();
    // A row that has not been filled has no code and announces nothing. The tapped row does not
    // mark itself here; its own listener does that along with the other rows.
    if (!lang.empty()) Messenger::Broadcast(langKey(), lang, false);
}

SetChangLangMaxWindow::SetChangLangMaxWindow()
    : chosen_([this](std::string code) { CurLang = std::move(code); }) {}

void SetChangLangMaxWindow::describe(engine::TypeBuilder<SetChangLangMaxWindow>& t) {
    t.inherit<Window>()
        .field("LangItems", &SetChangLangMaxWindow::LangItems)
        .method("Makesure", &SetChangLangMaxWindow::Makesure)
        .method("CloseWindow", &SetChangLangMaxWindow::CloseWindow);
}

// Parses the configured JSON array of [code, name key] pairs and keeps its order. A missing entry,
// invalid JSON or a value that is not an array gives an empty list.
std::vector<std::pair<std::string, std::string>> SetChangLangMaxWindow::languages() {
    std::vector<std::pair<std::string, std::string>> out;
    const auto config = DataAccessor::instance().configGetData();
    if (!config || !config->rows().contains("localize.language.map")) return out;
    const TankLoader* loader = TankLoader::instance();
    // No value here means no restriction, so each well-formed pair is kept; a list that is present
    // but empty lets none through.
    const auto offered = loader ? loader->enabledLanguages() : std::nullopt;
    boost::system::error_code ec;
    const auto value = boost::json::parse(config->GetConfigInfo("localize.language.map").configValue(), ec);
    if (ec || !value.is_array()) return out;
    for (const auto& pair : value.as_array()) {
        const auto* row = pair.if_array();
        // One malformed pair is skipped without losing the rest: from
        // [["en","k1"],["de"],["fr","k2"]] the rows en and fr remain.
        if (!row || row->size() < 2 || !(*row)[0].is_string() || !(*row)[1].is_string()) continue;
        const std::string code((*row)[0].as_string());
        if (offered && std::find(offered->begin(), offered->end(), code) == offered->end()) continue;
        out.emplace_back(code, std::string((*row)[1].as_string()));
    }
    return out;
}

void SetChangLangMaxWindow::open(const WindowParams* params) {
    Messenger::AddListener(langKey(), chosen_);
    listening_ = true;
    Window::open(params);
    refreshList();
}

void SetChangLangMaxWindow::close(bool playTween) {
    if (listening_) Messenger::RemoveListener(langKey(), chosen_);
    listening_ = false;
    Window::close(playTween);
}

void SetChangLangMaxWindow::refreshList() {
    if (auto* parent = LangItems.get()) {
        for (const auto& row : languages())
            if (auto* item = UIManager::instantiateTemplate(kRowTemplate, parent))
                if (auto* lang = item->GetComponent<LangItem>()) lang->itemRefresh(row);
    }
    // The pending choice starts as the stored language, so confirming without a tap counts as no
    // change.
    CurLang = engine::PlayerPrefs::GetString("Lang");
}

void SetChangLangMaxWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

void SetChangLangMaxWindow::Makesure() {
    // An unchanged choice only closes the window, which avoids a needless restart. CloseWindow
    // plays its own sound, so the button sound comes after this check.
    if (engine::PlayerPrefs::GetString("Lang") == CurLang) {
        CloseWindow();
        return;
    }
    HelperGeneral::hlpPlyButtonSound();
    // The preference is written before the texts are reloaded and the game restarts, so both run
    // with the new language already stored.
    engine::PlayerPrefs::SetString("Lang", CurLang);
    CloseWindow();
    if (auto* sdk = SDKLoader::instance().curActive.get()) sdk->sdkChangeLang(CurLang);
    Services::current().get<SettingsHost>().reloadTexts();
    Services::current().get<GameFlow>().restartGame();
}

}  // namespace game
