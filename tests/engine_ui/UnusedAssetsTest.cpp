#include <memory>

#include "UiFixture.h"
#include "engine/UnusedAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "support/TempDir.h"

using namespace engine::ui;

namespace {

// A silent PCM WAVE file of one 16-bit mono frame.
std::string oneFrameWave() {
    const auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    };
    const auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    return "RIFF" + u32(38) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) +
           u16(16) + "data" + u32(2) + std::string(2, '\0');
}

using UnusedAssetsTest = UiTest;

// Read from its folder, an asset stays while an object names or code holds it; once released it is
// freed, and read again when next asked for. What code added stays, since nothing could read it again.
TEST_F(UnusedAssetsTest, AnAssetReadOnUseIsFreedOnceNothingUsesItAndReadAgainNext) {
    TempDir dir;
    for (const char* name : {"shown", "pressed", "held", "dropped"})
        ASSERT_TRUE(Bitmap(4, 4).writePng(dir.str() + "/" + name + ".png"));
    dir.write("boom.wav", oneFrameWave());
    auto& sprites = SpriteLibrary::of(*world);
    auto& clips = engine::AudioClipLibrary::of(*world);
    sprites.addFolder(dir.str());
    clips.addFolder(dir.str());

    Image* shown = image(canvas(), "Shown", {10, 10}, {1, 1, 1, 1});
    shown->setSprite("shown");
    auto* button = shown->gameObject()->AddComponent<Button>();
    button->setSpriteState({"", "pressed", "", ""});
    auto held = sprites.sprite("held");
    auto* source = shown->gameObject()->AddComponent<engine::AudioSource>();
    source->clip = clips.clip("boom");
    sprites.addColour("made", {1, 0, 0, 1});
    for (const char* name : {"shown", "pressed", "dropped"}) ASSERT_NE(sprites.sprite(name), nullptr) << name;

    // Sprite and texture of the one asset nothing uses.
    EXPECT_EQ(engine::unloadUnusedAssets(*world), 2u);
    EXPECT_FALSE(sprites.holds("dropped"));
    for (const char* name : {"shown", "pressed", "held", "made"}) EXPECT_TRUE(sprites.holds(name)) << name;
    EXPECT_TRUE(clips.holds("boom"));

    shown->setSprite("");
    button->setSpriteState({});
    held.reset();
    source->clip = nullptr;
    EXPECT_EQ(engine::unloadUnusedAssets(*world), 7u);
    for (const char* name : {"shown", "pressed", "held"}) EXPECT_FALSE(sprites.holds(name)) << name;
    EXPECT_FALSE(clips.holds("boom"));
    EXPECT_TRUE(sprites.holds("made"));

    EXPECT_NE(sprites.sprite("held"), nullptr);
    EXPECT_NE(clips.clip("boom"), nullptr);
}

}  // namespace
