#pragma once
#include <cstdint>

#include "play/PlayScript.h"

namespace game {

// What a play file can check of the minimap, added to `now` while a minimap shows: "markers" (tank
// markers), of the tank `tankId` its "marker-sprite", "marker-shown" and "marker-error" (how far its
// marker lies from the map point of the tank), "pickup-marker" and "pickup-error" of the first pick-up
// marker against the room's first pick-up, the fog's "fog-count", "fog-zeros" and of its first circle
// "fog-r" and "fog-error" (from the own tank's map point); with `pixel`, "marker-pixel": the colour
// ("#rrggbb") of the screen at the own marker's map point.
void addMinimapState(std::int64_t tankId, bool pixel, PlayEvent& now);

}  // namespace game
