#pragma once

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

// Lifts a pop-up made under `anchor`, a part of a list row, out of the list (whose mask would cut it)
// onto the window that holds the row, and stands it where the anchor stands, in the anchored position
// the layout keeps. A row outside any window leaves the pop-up where it was made.
void liftOntoWindow(const engine::Component& row, engine::Transform& popup, const engine::Transform& anchor);

}  // namespace game
