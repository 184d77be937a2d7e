#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A window that a go-to link can open.
struct WindowInfo {
    explicit WindowInfo(const JsonRow& row);

    std::string WindowId, WindowName;
    std::int32_t IsMax;  // 1: a full-screen window
    std::string Tip;     // empty, or JSON object text of the window's parameters
    bool isLuaWindow;
};

// Parameters of a window by name, in document order.
using WindowTip = std::vector<std::pair<std::string, JsonValuePtr>>;

class DataWindow : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<WindowInfo> winGetInfo(std::string_view WindowId) const {
        return dataWindow_.find(WindowId);
    }
    std::optional<std::string> winGetName(std::string_view WindowId) const {
        return dataWindow_.findField(WindowId, &WindowInfo::WindowName);
    }
    bool winGetIsMax(std::string_view WindowId) const {
        return dataWindow_.findField(WindowId, &WindowInfo::IsMax).value_or(0) == 1;
    }
    // Fills `outtip` (emptied first) with the window's parameters; false when it has none.
    bool GetTip(std::string_view WindowId, WindowTip& outtip) const;

private:
    RowMap<WindowInfo> dataWindow_{"window table"};
};

}  // namespace game
