#pragma once
#include "data/UiService.h"

namespace game {

// The UI subsystem as the layers below see it: forwards to UIManager, first building the persistent
// UI root from the asset folder's "Prefab/UI/UIRoot" when there is none.
class UIManagerService final : public UiService {
public:
    void showLoading(const std::string& name, const std::map<std::string, std::string>& params) override;
    void closeLoading(bool animated) override;
    void closeCurrentPanel() override;
    void closeNetWindow(bool animated) override;
    void showReconnectWindow(int state, std::function<void()> confirm) override;
    void showPanel(const std::string& name, bool topMainUI, bool bottomMainUI) override;
    void showInformWindow(const InformWindowRequest& request) override;

private:
    bool ensureRoot();
};

}  // namespace game
