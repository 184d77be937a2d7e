/*
 * Pushes small generated sprites into AtlasManager and checks when they are packed into the shared
 * texture, what the callbacks receive and how button and toggle sprites are switched over to it.
 * The fixture counts rebuild events, so the counter tells whether a push was merely queued or
 * packed at once. RectanglePacker is then tested by itself, with sizes that fit and sizes that
 * must be scaled down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "resources/AtlasManager.h"
#include "resources/RectanglePacker.h"
#include "resources/SelectableDynamic.h"

namespace game {
namespace {

using GameAtlas::AtlasManager;

class AtlasManagerTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        atlas = engine::GameObject::Create("Atlas")->AddComponent<AtlasManager>();
        // The callback captures the fixture, so TearDown takes it off the messenger before the
        // fixture is gone.
        Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), onRebuild);
    }
    void TearDown() override {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), onRebuild);
        EngineWorld::TearDown();
    }
    // A sprite of one colour and its own texture.
    static SpritePtr sprite(const std::string& name, int w, int h, glm::u8vec4 colour = {255, 0, 0, 255}) {
        // Each call makes a new texture, so two sprites made with the same name share nothing but
        // that name.
        auto tex = std::make_shared<engine::ui::Texture>();
        tex->name = name;
        tex->pixels = engine::ui::Bitmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->pixels.setPixel(x, y, colour);
        auto s = std::make_shared<engine::ui::Sprite>();
        s->name = name;
        s->texture = tex;
        s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        return s;
    }

    AtlasManager* atlas = nullptr;
    int rebuilds = 0;
    // Kept as a member so that the same callback object is given to both AddListener and
    // RemoveListener.
    Callback<> onRebuild{[this] { ++rebuilds; }};
};

TEST_F(AtlasManagerTest, ADuplicatePushGivesOneEntryAndPushedTexturesAloneDoNotPack) {
    atlas->atlPushTexture2D(sprite("bg", 8, 8)->texture, "bg", true);
    EXPECT_EQ(rebuilds, 0);
    atlas->atlPushImage(sprite("icon", 16, 16), false);
    atlas->atlPushImage(sprite("icon", 16, 16), false);
    atlas->atlRebuild();
    EXPECT_EQ(rebuilds, 1);
    // Three pushes give two entries: "bg", pushed first, at index 0, and a single "icon" at index
    // 1.
    ASSERT_EQ(atlas->spriteInfos_.size(), 2u);
    EXPECT_EQ(atlas->spriteInfos_[1].widht, 16);
    const auto* icon = atlas->atlGetSpriteInfo("icon");
    ASSERT_NE(icon, nullptr);
    // The stored rectangle is a fraction of the atlas side: 16 pixels of 512 is 0.03125. The
    // sprite cut out below carries its rectangle in pixels instead.
    EXPECT_FLOAT_EQ(icon->rect.width, 16.0f / 512.0f);
    SpritePtr cut;
    atlas->atlGetSprite(
        sprite("icon", 16, 16), [&](SpritePtr s) { cut = s; }, false, false);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->texture, atlas->spriteTexture);
    // The rectangle's y counts from the bottom while pixel rows count from the top, so y 0 is read
    // from row 511 of the 512-pixel atlas.
    EXPECT_EQ(cut->texture->pixels.pixel(static_cast<int>(cut->rect.x), 511 - static_cast<int>(cut->rect.y)),
              glm::u8vec4(255, 0, 0, 255));
    atlas->atlRelease();
    EXPECT_EQ(atlas->spriteTexture, nullptr);
    EXPECT_TRUE(atlas->spriteInfos_.empty());
}

TEST_F(AtlasManagerTest, AnUnknownSpriteShortensTheArrayOrPacksWithoutAnAnswer) {
    // With true the push packs at once, which is the first of the two rebuilds counted below.
    atlas->atlPushImage(sprite("a", 4, 4), true);
    std::vector<std::vector<SpritePtr>> answers;
    const auto keep = [&](std::vector<SpritePtr> s) { answers.push_back(s); };
    atlas->atlGetSprites({sprite("a", 4, 4), sprite("b", 4, 4)}, keep, false);
    ASSERT_EQ(answers.size(), 1u);
    // The unknown "b" is dropped without leaving a null, so positions in the answer need not match
    // those in the request.
    ASSERT_EQ(answers[0].size(), 1u);
    EXPECT_EQ(answers[0][0]->name, "a");
    atlas->atlGetSprites({sprite("a", 4, 4), sprite("c", 4, 4)}, keep, true);
    // With true, a request holding an unknown sprite packs it but does not call back, so a caller
    // that waits for an answer gets none.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_NE(atlas->atlGetSpriteInfo("b"), nullptr);  // queued by the first call, packed by the second
    EXPECT_NE(atlas->atlGetSpriteInfo("c"), nullptr);
}

// Highlighted and disabled sprites set, pressed not, and a selected sprite that is not an atlas sprite:
// after a rebuild the control's sprites of those names are the atlas's. A destroyed control no longer
// answers the rebuild event (the second pack).
TEST_F(AtlasManagerTest, DynamicButtonsAndTogglesTakeTheirStateSpritesFromTheAtlas) {
    auto& library = engine::ui::SpriteLibrary::of(engine::Engine::current());
    // One body checks both controls; the prefix keeps their sprite names apart in the shared
    // library.
    const auto check = [&]<class Control, class Dynamic>(const std::string& prefix) {
        const std::string hl = prefix + "_hl", off = prefix + "_off", sel = prefix + "_sel";
        library.add(sprite(hl, 6, 6));
        library.add(sprite(off, 5, 5));
        library.add(sprite(sel, 4, 4));
        engine::GameObject* go = engine::GameObject::Create(prefix);
        go->AddComponent<engine::ui::Image>();
        auto* control = go->AddComponent<Control>();
        control->setSpriteState({.highlighted = hl, .pressed = "", .selected = sel, .disabled = off});
        go->AddComponent<Dynamic>();
        // Only the highlighted and disabled sprites are counted: pressed is empty and selected is
        // not queued. The toggle round expects 2 again, so nothing may be left over from the
        // button round.
        EXPECT_EQ(atlas->sourceSprites.size(), 2u) << prefix;  // pushed when created, not packed
        atlas->atlRebuild();
        for (const auto& name : {hl, off}) {
            auto now = library.sprite(name);
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->texture, atlas->spriteTexture) << name;
        }
        // The selected sprite was never pushed, so its name still leads to its own texture.
        EXPECT_NE(library.sprite(sel)->texture, atlas->spriteTexture);
        // The control keeps the same names throughout; the rebuild changes what the library
        // returns for them.
        const auto state = control->spriteState();
        EXPECT_EQ(state.highlighted, hl);
        EXPECT_EQ(state.pressed, "");
        EXPECT_EQ(state.selected, sel);
        EXPECT_EQ(state.disabled, off);
        // Destroyed at once, so this control is gone before the next round rebuilds.
        engine::Object::DestroyImmediate(go);
    };
    // The template arguments are spelled out because they cannot be deduced from the prefix.
    check.operator()<engine::ui::Button, ButtonDynamic>("button");
    check.operator()<engine::ui::Toggle, ToggleDynamic>("toggle");
    EXPECT_EQ(rebuilds, 2);
}

TEST(RectanglePackerTest, RectanglesNeverOverlapAndKeepOnePixelApart) {
    std::vector<RectanglePacker::Size> sizes;
    // Widths run from 10 to 59 and heights from 5 to 44 in a fixed, mixed order: i = 8 gives 10 +
    // 56 % 50 = 16 by 5 + 88 % 40 = 13.
    for (int i = 0; i < 60; ++i) sizes.push_back({10 + i * 7 % 50, 5 + i * 11 % 40});
    for (int maxSize : {512, 128}) {
        float scale = 0;
        const auto rects = RectanglePacker::pack(sizes, maxSize, 1, &scale);
        // Works in both directions: at 512 the scale must not drop below 1. Sixty rectangles of
        // about 34 by 24 pixels cover far more than the 16,384 pixels of a 128 square.
        EXPECT_EQ(scale < 1.0f, maxSize == 128);  // too many for 128: scaled down to fit
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const auto& a = rects[i];
            EXPECT_LE(a.xMax(), maxSize);
            EXPECT_LE(a.yMax(), maxSize);
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const auto& b = rects[j];
                // A gap on one axis is enough. If a ends at x 10, b may start at 11 but not at 10.
                const bool apart =
                    a.xMax() + 1 <= b.x || b.xMax() + 1 <= a.x || a.yMax() + 1 <= b.y || b.yMax() + 1 <= a.y;
                EXPECT_TRUE(apart) << i << " and " << j << " at " << maxSize;
            }
        }
    }
}

}  // namespace
}  // namespace game
