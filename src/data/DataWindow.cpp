/*
 * Loads the window table and answers tip lookups from it. A row keeps its tip as unparsed text, so
 * malformed tip JSON shows up only when GetTip is called for that window.
 */
#include "data/DataWindow.h"

#include <boost/json.hpp>

#include "data/JsonParse.h"
#include "data/JsonRow.h"

namespace game {

WindowInfo::WindowInfo(const JsonRow& row)
    : WindowId(row.text("id")),
      WindowName(row.text("windowname")),
      IsMax(row.strictInt("max")),
      Tip(row.text("tip")),
      isLuaWindow(row.strictInt("isLuaWindow") == 1) {}

void DataWindow::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<WindowInfo>(dataWindow_, "window", jsd);
}

bool DataWindow::GetTip(std::string_view WindowId, WindowTip& outtip) const {
    outtip.clear();
    auto window = dataWindow_.find(WindowId);
    if (!window || window->Tip.empty()) return false;
    const auto tip = jsonparse::objectValue(jsonparse::parse(window->Tip, "window tip"), "window tip");
    // `tip` ends with this call, so the values handed out must not point into it.
    for (const auto& m : tip) outtip.emplace_back(std::string(m.key()), JsonRow::keepCopy(m.value()));
    return true;
}

}  // namespace game
