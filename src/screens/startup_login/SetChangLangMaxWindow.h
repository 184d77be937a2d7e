#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One language of the language list: its name, and the mark while it is the chosen one.
class LangItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> CityText;
    engine::Ref<engine::ui::Image> IsSelectIcon;
    std::string lang;

    LangItem();
    void OnEnable() override;
    void OnDisable() override;
    void itemRefresh(const std::pair<std::string, std::string>& row);
    void SelectLangItem(std::string code);
    void ChoseCity();

    static void describe(engine::TypeBuilder<LangItem>& t);

private:
    Callback<std::string> select_;
};

// The interface-language choice: a confirmed other language reloads the texts and restarts the client.
class SetChangLangMaxWindow : public Window {
public:
    engine::Ref<engine::Transform> LangItems;
    std::string CurLang;

    SetChangLangMaxWindow();
    void Awake() override { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void Makesure();
    void CloseWindow();

    // The configured languages that the version check offers, in order: (code, display-name key).
    static std::vector<std::pair<std::string, std::string>> languages();

    static void describe(engine::TypeBuilder<SetChangLangMaxWindow>& t);

private:
    void refreshList();
    Callback<std::string> chosen_;
    bool listening_ = false;
};

}  // namespace game
