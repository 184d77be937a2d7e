#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "ui/ItemPanel.h"

namespace game {

// Fills `panel` with one row of the template `key` per element of `rows`. A template that cannot be
// loaded is logged with its key and leaves the list empty, so a window without its row template still
// opens. False when nothing was filled.
bool fillPanelWith(ItemPanel* panel, std::shared_ptr<PanelData> rows, const std::string& key,
                   Callback<> completion = nullptr);

template <class T>
bool fillPanel(ItemPanel* panel, const std::vector<T>& rows, const std::string& key,
               Callback<> completion = nullptr) {
    auto data = std::make_shared<PanelData>();
    for (const auto& row : rows) data->push_back(row);
    return fillPanelWith(panel, std::move(data), key, std::move(completion));
}

}  // namespace game
