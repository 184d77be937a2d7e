#pragma once
#include <string>

#include "engine/Ref.h"

namespace engine::ui {
class Image;
}

namespace game {

struct DataTankTreeItemInfo;

// The tank-tree row of an equipment number, or null when the tree has none.
const DataTankTreeItemInfo* tankTreeRow(const std::string& equipno);

// A name that can only name an asset of its bundle: letters, digits, "_" and "-".
bool plainAssetName(const std::string& name);

// Hides the image and shows it with the sprite `name` of the holder `bundle` once it arrives; a sprite
// that is missing leaves the image hidden and is logged once.
void loadIcon(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
              const std::string& name);

// The channel SDK's floating menu on or off, when an SDK bridge is active.
void showSdkMenu(bool show);

// A warning that says the same thing only once per run.
void logOnce(const std::string& text);

}  // namespace game
