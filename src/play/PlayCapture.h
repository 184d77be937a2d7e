#pragma once
#include <string>

#include "play/PlayScript.h"

namespace game {

// What the capture-mode widget of the battle screen does while no battle screen exists: one marker of
// the template "CaptureMiniPoint" per capture point of the room's scene, on a canvas of its own (gone
// with the level), each named "CaptureMiniPoint_<id>" and tinting its point's area; then every point's
// current owner is announced as the widget announces it. False, with `why`, outside a capture room.
bool makeCaptureMarkers(std::string& why);

// As the share window does when it opens: its share component ("CameraShare", made on first use)
// takes the picture, which it saves as "shareicon.jpg" in the persistent folder.
void takeSharePicture();

// The capture points as a play file checks them, added to `now`: per point with an area "<id>-tint"
// ("#rrggbb") and "<id>-tint-alpha" of its area's material, and per marker made by makeCaptureMarkers
// "<id>-ring" and "<id>-bg", the colours of its ring and background.
void addCaptureState(PlayEvent& now);

// The owner team of each capture point a capture broadcast (`body`) carries, as the field "<id>".
void addCaptureOwners(const std::string& body, PlayEvent& arrival);

}  // namespace game
