#pragma once
#include <cstddef>

namespace engine {

class Engine;

// Frees what the engine's libraries read on first use (sprites, textures, sound clips) and nothing uses
// any more: no object of the engine names it (an image, a raw image, a button's pressed and other
// looks) and no code holds it. What is freed is read again when next asked for. Returns how many
// assets were freed.
std::size_t unloadUnusedAssets(Engine& engine);

}  // namespace engine
