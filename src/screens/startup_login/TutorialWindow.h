#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// A tutorial dialogue: types a page of text out character by character and turns pages on clicks; the
// novice-task scripts open it by name and hear back through its callback when it closes itself.
class TutorialWindow : public Window {
public:
    static constexpr const char* kWindowName = "TutorialWindow";
    static constexpr double kTypingSeconds = 0.04;

    engine::Ref<engine::ui::Text> SayText;
    engine::Ref<engine::GameObject> maskObj;
    std::string contentkey = "tutorial_{0}_{1}";
    int curTutorialID = 1;
    int contentkeyID = 1;
    int curTurID = 0, curTTurID = 0;
    std::function<void()> cb;
    bool communication = true;
    bool showMask = true;
    int count = 1;
    int countCom = 0;
    std::string locStr;
    bool isFullString = false;

    void open(const WindowParams* params) override;
    void openLua(const std::shared_ptr<LuaTable>& luaParams) override;
    void justHidden(engine::GameObject*) override {}
    bool onCancelTriggerFunc() override;

    void ClickAnyWhere();
    void SetCb(std::function<void()> callback) { cb = std::move(callback); }
    void DestroyALL();
    // The text now on the page, for the tests: what has been typed so far.
    const std::string& typed() const { return sb_; }

    static void describe(engine::TypeBuilder<TutorialWindow>& t);

protected:
    // Reads the open parameters; false when a required one is missing or of another type.
    virtual bool readParams(const WindowParams& params);
    // The parameters both dialogues take, once the required ones are known to be there.
    void readShared(const WindowParams& params);
    virtual void showFirstPage();
    // Shows or closes on a click after a full page.
    virtual void nextPage(int pageLimit, int model);
    // Shows the page of the key, with `arg` formatted into it when not empty. A key the language tables
    // do not hold shows the key itself and makes this page the last.
    void showKey(const std::string& key, const std::string& arg);
    bool lastPage_ = false;

private:
    void UiRefresh(int turID, int pageNo, const std::string& arg);
    engine::Routine typing(std::string text);
    engine::RoutineHandle typing_;
    std::string sb_;
};

// The tutorial dialogue whose pages are the given text keys, in order.
class TutorialWindowEx : public TutorialWindow {
public:
    static constexpr const char* kWindowName = "TutorialWindowEx";

    std::vector<std::string> messages;
    int curShowIdx = 0;

    static void describe(engine::TypeBuilder<TutorialWindowEx>& t);

protected:
    bool readParams(const WindowParams& params) override;
    void showFirstPage() override;
    void nextPage(int pageLimit, int model) override;

private:
    void showNext(const std::string& arg);
};

}  // namespace game
