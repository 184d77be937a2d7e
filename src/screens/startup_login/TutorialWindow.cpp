/*
 * Runs a tutorial dialogue from opening to closing. The parameters come as a dictionary, or as a
 * script table turned into one; readParams checks them, and showFirstPage leads to showKey, which
 * looks up the text and starts the typing coroutine. A click on an unfinished page completes it,
 * and a click on a full page goes to nextPage, which shows another page or ends in DestroyALL.
 * Typing and clicks share isFullString. TutorialWindowEx overrides the reading, first page and
 * page turn to walk its own list of keys.
 */
#include "screens/startup_login/TutorialWindow.h"

#include <any>

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/Timer.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataTutorial.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "lua/LuaRef.h"
#include "lua/Util.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Null means that the key is absent or that its value has another type; any_cast converts nothing,
// so a double is not found as an int. The pointer leads into params and lasts only as long as that
// entry.
template <class T>
const T* param(const WindowParams& params, const char* key) {
    const auto it = params.find(key);
    return it == params.end() ? nullptr : std::any_cast<T>(&it->second);
}

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t charLength(unsigned char lead) {
    // For example 0x41 gives 1, 0xC3 gives 2, 0xE4 gives 3 and 0xF0 gives 4.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The page limit of the tutorial row at a 1-based place of the ordered list; 0 beyond it.
int pageLimit(int place) {
    // A result of 0 makes nextPage close the dialogue for a model number of 1 or more.
    const auto table = DataAccessor::instance().tutGetData();
    if (!table || place < 1 || static_cast<std::size_t>(place) > table->getTurList().size()) return 0;
    return table->getTur(place).cnum;
}

// A script's parameter table as the window's dictionary: numbers as ints, the callback as a call of the
// script function, an array of texts as a list.
WindowParams fromScript(const LuaTable& table) {
    WindowParams params;
    // Fractions are cut off, so 2.9 arrives as 2, and a value of a type not tested here gets no
    // entry. In a nested table, entries that are not texts are dropped, which can leave an empty
    // list.
    for (const auto& [key, value] : Util::entriesOf(table)) {
        if (const auto* b = value.as<bool>())
            params[key] = *b;
        else if (const auto* i = value.as<std::int64_t>())
            params[key] = static_cast<int>(*i);
        else if (const auto* d = value.as<double>())
            params[key] = static_cast<int>(*d);
        else if (const auto* s = value.as<std::string>())
            params[key] = *s;
        else if (const auto* f = value.as<std::shared_ptr<LuaFunction>>())
            params[key] = std::function<void()>([fn = *f] { Util::CallMethodP(fn); });
        else if (const auto* t = value.as<std::shared_ptr<LuaTable>>(); t && *t) {
            std::vector<std::string> texts;
            for (const auto& entry : Util::arrayOf(**t))
                if (const auto* text = entry.as<std::string>()) texts.push_back(*text);
            params[key] = texts;
        }
    }
    return params;
}

}  // namespace

void TutorialWindow::openLua(const std::shared_ptr<LuaTable>& luaParams) {
    // A null table becomes an empty dictionary, which fails the check in open and closes the
    // window there.
    const WindowParams params = luaParams ? fromScript(*luaParams) : WindowParams();
    open(&params);
}

void TutorialWindow::open(const WindowParams* params) {
    Window::open(params);
    count = 1;
    lastPage_ = false;
    if (!params || !readParams(*params)) {
        Logger::LogWarning(windowName() + ": a required open parameter is missing or of another type",
                           "yellow");
        DestroyALL();
        return;
    }
    showFirstPage();
}

bool TutorialWindow::readParams(const WindowParams& params) {
    const auto* id = param<int>(params, "TutorialID");
    const auto* pos = param<int>(params, "contentkey_pos");
    const auto* talk = param<bool>(params, "communication");
    const auto* mask = param<bool>(params, "showMask");
    const auto* pages = param<int>(params, "count");
    if (!id || !pos || !talk || !mask || !pages) return false;
    // The fields are written only after all five required entries are found, so a failed check
    // leaves them as they were.
    curTutorialID = *id;
    contentkeyID = *pos;
    countCom = *pages;
    readShared(params);
    // The tutorial shown is the current one for the rest of the client.
    TurManger::instance().curTutorialID = curTutorialID;
    return true;
}

void TutorialWindow::readShared(const WindowParams& params) {
    // Both entries are dereferenced unchecked, so readParams must have found them first. The
    // optional ones below keep the field's former value when absent.
    communication = *param<bool>(params, "communication");
    showMask = *param<bool>(params, "showMask");
    if (const auto* call = param<std::function<void()>>(params, "cb")) cb = *call;
    if (const auto* arg = param<std::string>(params, "locStr")) locStr = *arg;
    if (const auto* full = param<bool>(params, "isFullString")) isFullString = *full;
}

void TutorialWindow::showFirstPage() {
    UiRefresh(curTutorialID, contentkeyID, locStr);
}

void TutorialWindow::UiRefresh(int turID, int pageNo, const std::string& arg) {
    curTurID = turID;
    curTTurID = pageNo;
    // With the default pattern, tutorial 3 and page 2 give "tutorial_3_2".
    showKey(fmt::format(fmt::runtime(contentkey), turID, pageNo), arg);
}

void TutorialWindow::showKey(const std::string& key, const std::string& arg) {
    if (maskObj) maskObj->SetActive(showMask);
    // Page texts come from the language tables only; a key they lack is shown as it stands and ends
    // the dialogue at the next click.
    const std::string* found = Localization::Find(key);
    std::string text = found ? *found : key;
    if (!found) {
        Logger::LogWarning("tutorial dialogue: no text for " + key, "yellow");
        lastPage_ = true;
    }
    // Without an argument the text is not formatted, so braces in it are shown as they are. If
    // formatting throws, the assignment never happens and the raw text stays.
    if (found && !arg.empty()) {
        try {
            text = fmt::format(fmt::runtime(text), arg);
        } catch (const fmt::format_error&) {
            Logger::LogWarning("tutorial dialogue: the text of " + key + " takes no argument", "yellow");
        }
    }
    // The earlier routine must stop first, or two of them would write to sb_ in turn.
    if (typing_) StopCoroutine(typing_);
    typing_ = StartCoroutine(typing(std::move(text)));
}

// The text is taken by value because the coroutine still reads it after showKey has returned.
engine::Routine TutorialWindow::typing(std::string text) {
    sb_.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        // The flag is read once per character, so a click fills the page when the current wait
        // ends.
        if (isFullString) {
            sb_ = text;
            if (SayText) SayText->setText(sb_);
            break;
        }
        // The minimum keeps a character cut short at the end of the text within bounds: lead byte
        // 0xE4 with two bytes left takes 2, not 3.
        const std::size_t n = std::min(charLength(static_cast<unsigned char>(text[at])), text.size() - at);
        sb_.append(text, at, n);
        at += n;
        if (SayText) SayText->setText(sb_);
        co_await engine::WaitForSeconds{kTypingSeconds};
    }
    isFullString = true;
}

void TutorialWindow::ClickAnyWhere() {
    if (!isFullString) {
        isFullString = true;
        return;
    }
    nextPage(pageLimit(curTurID), TurManger::instance().modelID);
}

void TutorialWindow::nextPage(int limit, int model) {
    // With count at 1 after opening and countCom 2, two more pages can follow the first; then
    // count is 3 and the next click closes. A model equal to the limit is still shown.
    if (lastPage_ || limit < model || !communication || countCom < count) {
        DestroyALL();
        return;
    }
    isFullString = false;
    UiRefresh(curTurID, model, "");
    TurManger::instance().modelID = model + 1;
    ++count;
}

bool TutorialWindow::onCancelTriggerFunc() {
    // Cancelling acts as a click: it completes or turns the page before it can close the dialogue.
    ClickAnyWhere();
    return true;
}

void TutorialWindow::DestroyALL() {
    gameObject()->SetActive(false);
    // The window is destroyed at once when it closes, so it closes after the click that ended it has
    // been handled; the callback follows.
    const std::function<void()> done = cb;
    // Clearing cb means a second call cannot run the same callback again. The timer's function
    // holds its own copy and does not use the window, which is gone by the time the callback runs.
    cb = nullptr;
    Timer::create(0, CallbackRetBool([done] {
                      UIManager::UIMCloseTopWindow(false, false, false);
                      if (done) done();
                      return true;
                  }),
                  1);
}

bool TutorialWindowEx::readParams(const WindowParams& params) {
    const auto* talk = param<bool>(params, "communication");
    const auto* mask = param<bool>(params, "showMask");
    const auto* keys = param<std::vector<std::string>>(params, "msg");
    // An empty list is refused because showNext reads the first key without a check. The count
    // entry must be an int, though its value is not used here.
    if (!talk || !mask || !param<int>(params, "count") || !keys || keys->empty()) return false;
    messages = *keys;
    readShared(params);
    return true;
}

void TutorialWindowEx::showFirstPage() {
    curShowIdx = 0;
    showNext(locStr);
}

void TutorialWindowEx::showNext(const std::string& arg) {
    const std::string key = messages[static_cast<std::size_t>(curShowIdx)];
    // The index now equals the number of pages shown: with three keys it reaches 3 on the last
    // page, and nextPage then closes.
    ++curShowIdx;
    showKey(key, arg);
}

void TutorialWindowEx::nextPage(int limit, int model) {
    // Every key is a page: the dialogue closes after the last one.
    if (lastPage_ || limit < model || !communication || curShowIdx >= static_cast<int>(messages.size())) {
        DestroyALL();
        return;
    }
    isFullString = false;
    showNext("");
}

void TutorialWindow::describe(engine::TypeBuilder<TutorialWindow>& t) {
    t.inherit<Window>()
        .field("SayText", &TutorialWindow::SayText)
        .field("maskObj", &TutorialWindow::maskObj)
        .field("contentkey", &TutorialWindow::contentkey)
        .field("curTurID", &TutorialWindow::curTurID)
        .method("ClickAnyWhere", &TutorialWindow::ClickAnyWhere)
        .method("DestroyALL", &TutorialWindow::DestroyALL);
}

void TutorialWindowEx::describe(engine::TypeBuilder<TutorialWindowEx>& t) {
    t.inherit<TutorialWindow>();
}

}  // namespace game
