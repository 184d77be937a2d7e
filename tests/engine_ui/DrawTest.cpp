#include <memory>

#include <filesystem>

#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "support/TempDir.h"

using namespace engine::ui;

namespace {

// The bounding box (screen coordinates, y upwards) of pixels matching `keep`; empty when none.
template <class F>
Rect boxOf(const Bitmap& b, F keep) {
    int x0 = b.width, y0 = b.height, x1 = -1, y1 = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (keep(b.pixel(x, y))) {
                const int sy = b.height - 1 - y;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
            }
    if (x1 < 0) return {};
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

class DrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = canvas();
    }
    Text* text(const std::string& s, glm::vec2 size, glm::vec2 position = {0, 0}) {
        auto* t = rect(root, "Text", size, position)->gameObject()->AddComponent<Text>();
        t->setText(s);
        t->setFontSize(40);
        t->setColor({1, 1, 1, 1});
        return t;
    }
    Canvas* root = nullptr;
};

TEST_F(DrawTest, FilledImagesShowTheirShareStraightOrAsAPie) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        glm::ivec2 lit, dark;  // offsets from the image centre
    };
    Image* img = image(root, "Fill", {200, 200}, {1, 1, 1, 1});
    img->setType(ImageType::Filled);
    for (const Case& k :
         {Case{FillMethod::Horizontal, 0, 0.5f, {-50, 0}, {50, 0}},
          Case{FillMethod::Horizontal, 1, 0.5f, {50, 0}, {-50, 0}},
          Case{FillMethod::Vertical, 0, 0.25f, {0, -90}, {0, -10}},
          Case{FillMethod::Radial360, 2, 0.25f, {50, 50}, {-50, 50}},  // clockwise from the top
          Case{FillMethod::Radial360, 0, 0.5f, {-50, 0}, {50, 0}},     // clockwise from the bottom
          Case{FillMethod::Radial90, 0, 0.5f, {20, 80}, {80, 20}},     // from the top edge
          Case{FillMethod::Radial180, 0, 0.5f, {-50, 20}, {50, 20}}}) {
        img->setFillMethod(k.method);
        img->setFillOrigin(k.origin);
        img->setFillAmount(k.amount);
        const Bitmap shot = screenshot();
        EXPECT_TRUE(near(at(shot, 640 + k.lit.x, 360 + k.lit.y), {255, 255, 255}))
            << static_cast<int>(k.method) << " " << k.origin;
        EXPECT_TRUE(near(at(shot, 640 + k.dark.x, 360 + k.dark.y), {0, 0, 0}))
            << static_cast<int>(k.method) << " " << k.origin;
    }
    img->setFillAmount(0);
    EXPECT_TRUE(near(at(screenshot(), 640, 360), {0, 0, 0}));
}

// A turned rectangle (a wheel's cell) is drawn turned at its own size, not as the square around it.
TEST_F(DrawTest, TurnedImagesAreDrawnTurned) {
    Image* bar = image(root, "Bar", {200, 40}, {1, 1, 1, 1});
    bar->transform()->setLocalEulerAngles({0, 0, 45});
    Bitmap shot = screenshot();
    EXPECT_TRUE(near(at(shot, 640 + 60, 360 + 60), {255, 255, 255}));  // along the turned bar
    EXPECT_TRUE(near(at(shot, 640 - 60, 360 - 60), {255, 255, 255}));
    EXPECT_TRUE(near(at(shot, 640 + 60, 360 - 60), {0, 0, 0}));  // inside its bounds, off the bar
    EXPECT_TRUE(near(at(shot, 640 + 95, 360), {0, 0, 0}));
    // A child turns with its parent about the parent's centre.
    bar->transform()->setLocalEulerAngles({0, 0, 90});
    image(bar, "Tip", {20, 20}, {1, 0, 0, 1}, {90, 0});
    shot = screenshot();
    EXPECT_TRUE(near(at(shot, 640, 360 + 90), {255, 0, 0}));
    EXPECT_TRUE(near(at(shot, 640 + 90, 360), {0, 0, 0}));
}

// A ring of filled segments turns each segment to start where the one before ends.
TEST_F(DrawTest, ATurnedPieTurnsItsShare) {
    Image* seg = image(root, "Seg", {200, 200}, {1, 1, 1, 1});
    seg->setType(ImageType::Filled);
    seg->setFillMethod(FillMethod::Radial360);
    seg->setFillOrigin(2);  // clockwise from the top: the upper right quarter
    seg->setFillAmount(0.25f);
    seg->transform()->setLocalEulerAngles({0, 0, -90});  // a quarter turn clockwise
    const Bitmap shot = screenshot();
    EXPECT_TRUE(near(at(shot, 640 + 50, 360 - 50), {255, 255, 255}));
    EXPECT_TRUE(near(at(shot, 640 + 50, 360 + 50), {0, 0, 0}));
}

TEST_F(DrawTest, SpritesAreTintedAndSlicedOnesKeepTheirBorder) {
    // A 30x30 sprite: a red border of 10 pixels around a green centre.
    auto tex = std::make_shared<Texture>();
    tex->name = "framed";
    tex->pixels = Bitmap(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
            tex->pixels.setPixel(x, y, edge ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255));
        }
    SpriteLibrary::of(*world).add(
        std::make_shared<Sprite>(Sprite{"framed", tex, {0, 0, 30, 30}, {10, 10, 10, 10}}));
    Image* img = image(root, "Sliced", {300, 100}, {1, 1, 1, 1});
    img->setSprite("framed");
    img->setType(ImageType::Sliced);
    frame();
    Bitmap shot = screenshot();
    // Image spans x 490..790, y 310..410: a 10 pixel border stays 10 pixels wide.
    EXPECT_TRUE(near(at(shot, 495, 360), {255, 0, 0}));
    EXPECT_TRUE(near(at(shot, 505, 360), {0, 255, 0}));
    EXPECT_TRUE(near(at(shot, 640, 405), {255, 0, 0}));
    EXPECT_TRUE(near(at(shot, 640, 395), {0, 255, 0}));
    img->setType(ImageType::Simple);
    img->setColor({0.5f, 0.5f, 0.5f, 1});
    shot = screenshot();
    // Stretched: the border is now 100 pixels wide, and tinted to half.
    EXPECT_TRUE(near(at(shot, 560, 360), {128, 0, 0}));
    EXPECT_TRUE(near(at(shot, 640, 360), {0, 128, 0}));
}

TEST_F(DrawTest, SpritesAreReadFromPngFilesInTheSpriteFolders) {
    TempDir dir;
    Bitmap pixels(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.setPixel(x, y, x < 4 ? glm::u8vec4(0, 0, 255, 255) : glm::u8vec4(255, 255, 0, 255));
    std::filesystem::create_directories(dir.path() / "icons");
    ASSERT_TRUE(pixels.writePng(dir.str() + "/icons/flag.png"));
    SpriteLibrary::of(*world).addFolder(dir.str());
    Image* img = image(root, "Flag", {100, 100}, {1, 1, 1, 1});
    img->setSprite("icons/flag");
    img->SetNativeSize();
    frame();
    EXPECT_EQ(img->rectTransform()->screenRect().size(), glm::vec2(8, 4));
    img->rectTransform()->setSizeDelta({200, 100});
    const Bitmap shot = screenshot();
    EXPECT_TRUE(near(at(shot, 560, 360), {0, 0, 255}));
    EXPECT_TRUE(near(at(shot, 720, 360), {255, 255, 0}));
}

// A name found nowhere is found once a folder holding it is added; setting the name an image holds
// lays nothing out again, unless the library replaced that sprite meanwhile.
TEST_F(DrawTest, AMissingSpriteIsFoundOnceItsFolderComesAndTheHeldNameIsNoChange) {
    TempDir dir;
    ASSERT_TRUE(Bitmap(8, 4).writePng(dir.str() + "/late.png"));
    auto& library = SpriteLibrary::of(*world);
    EXPECT_EQ(library.sprite("late"), nullptr);
    EXPECT_EQ(library.sprite("late"), nullptr);
    library.addFolder(dir.str());
    ASSERT_NE(library.sprite("late"), nullptr);
    EXPECT_EQ(library.sprite("late")->rect.size(), glm::vec2(8, 4));

    Image* img = image(root, "Late", {100, 100}, {1, 1, 1, 1});
    img->setSprite("late");
    frame();
    const unsigned passes = ui().layoutPasses();
    img->setSprite("late");
    frame();
    EXPECT_EQ(ui().layoutPasses(), passes);
    library.add(std::make_shared<Sprite>(Sprite{"late", library.texture("late"), {0, 0, 4, 4}, {}}));
    img->setSprite("late");
    frame();
    EXPECT_EQ(ui().layoutPasses(), passes + 1);
}

TEST_F(DrawTest, TextPixelsLieInsideTheRectAtTheAlignment) {
    Text* t = text("Hello", {600, 100});
    auto white = [](glm::u8vec4 p) { return p.r > 128 && p.g > 128; };
    struct Case {
        TextAnchor anchor;
        bool left, right, top, bottom;  // which half the text sits in
    };
    for (const Case& k : {Case{TextAnchor::UpperLeft, true, false, true, false},
                          Case{TextAnchor::LowerRight, false, true, false, true},
                          Case{TextAnchor::MiddleCenter, true, true, true, true}}) {
        t->setAlignment(k.anchor);
        const Rect box = boxOf(screenshot(), white);
        ASSERT_FALSE(box.empty());
        EXPECT_TRUE(inside(box, t->rectTransform()->screenRect()));
        EXPECT_EQ(box.x < 640, k.left) << static_cast<int>(k.anchor);
        EXPECT_EQ(box.xMax() > 640, k.right) << static_cast<int>(k.anchor);
        EXPECT_EQ(box.yMax() > 360, k.top) << static_cast<int>(k.anchor);
        EXPECT_EQ(box.y < 360, k.bottom) << static_cast<int>(k.anchor);
    }
}

TEST_F(DrawTest, TextWrapsTruncatesFitsAndColoursByTags) {
    Text* t = text("one two three four five six", {200, 1000});
    const TextLayout wrapped = t->layout({200, 1000});
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_LE(wrapped.width, 200);
    t->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->layout({200, 1000}).lines, 1);
    EXPECT_GT(t->preferredWidth(), 200);
    t->setHorizontalOverflow(HorizontalWrapMode::Wrap);
    // Only whole lines that fit are shown.
    const float lineHeight = wrapped.height / static_cast<float>(wrapped.lines);
    const TextLayout cut = t->layout({200, lineHeight * 1.5f});
    EXPECT_LT(cut.glyphs.size(), wrapped.glyphs.size());
    for (const TextGlyph& g : cut.glyphs) EXPECT_EQ(g.pen.y, cut.glyphs.front().pen.y);
    // Best fit picks the largest size whose lines fit.
    t->setText("fit");
    t->setBestFit(true, 10, 200);
    const int fitted = t->layout({400, 60}).fontSize;
    EXPECT_GT(fitted, 30);
    EXPECT_LE(t->layout({400, 60}).height, 60.01f);
    t->setBestFit(false, 10, 40);

    // Colour tags colour their characters; unknown tags stay visible as text.
    t->setText("<color=#ff0000>red</color> <color=#00ff00>green</color>");
    const TextLayout l = t->layout({600, 100});
    ASSERT_EQ(l.glyphs.size(), 9u);
    EXPECT_EQ(l.glyphs[0].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(l.glyphs[8].colour, glm::vec4(0, 1, 0, 1));
    t->setText("<wobble>x</b>");
    EXPECT_EQ(t->layout({600, 100}).glyphs.size(), 9u);
    // What stands between noparse tags shows as written, a colour tag too.
    t->setText("<color=#00ff00><noparse><color=red></noparse>x</color>");
    const TextLayout literal = t->layout({600, 100});
    ASSERT_EQ(literal.glyphs.size(), 12u);
    for (const TextGlyph& g : literal.glyphs) EXPECT_EQ(g.colour, glm::vec4(0, 1, 0, 1));
    t->setText("bad \xff\xfe utf8");
    EXPECT_EQ(t->layout({600, 100}).glyphs.size(), 11u);

    t->rectTransform()->setSizeDelta({600, 100});
    t->setText("<color=red>RED</color>");
    frame();
    const Rect redBox = boxOf(screenshot(), [](glm::u8vec4 p) { return p.r > 200 && p.g < 60 && p.b < 60; });
    EXPECT_FALSE(redBox.empty());
    EXPECT_TRUE(inside(redBox, t->rectTransform()->screenRect()));
}

TEST_F(DrawTest, ShadowsAndOutlinesDrawBeneathTheText) {
    Text* t = text("Shade", {600, 100});
    t->setAlignment(TextAnchor::MiddleCenter);
    auto white = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const Rect plain = boxOf(screenshot(), white);
    auto* shadow = t->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 1, 1};
    shadow->effectDistance = {6, -6};
    const Bitmap shot = screenshot();
    const Rect blue = boxOf(shot, [](glm::u8vec4 p) { return p.b > 200 && p.r < 60; });
    ASSERT_FALSE(blue.empty());
    EXPECT_NEAR(blue.xMax(), plain.xMax() + 6, 1.5);
    EXPECT_NEAR(blue.y, plain.y - 6, 1.5);
    EXPECT_EQ(boxOf(shot, white), plain);  // the text itself stays where it was, on top
    t->gameObject()->AddComponent<Outline>()->effectColor = {1, 0, 0, 1};
    EXPECT_FALSE(
        boxOf(screenshot(), [](glm::u8vec4 p) { return p.r > 200 && p.g < 60 && p.b < 60; }).empty());
}

// A view fog: an image whose material lists "_Points" (x, y, r in units of its side from its centre)
// shows everywhere but inside those circles, overlapping ones included; zero circles clear nothing.
TEST_F(DrawTest, AnImageWithViewPointsIsClearOnlyInsideTheirCircles) {
    image(root, "Ground", {400, 400}, {1, 1, 1, 1});
    Image* fog = image(root, "Fog", {200, 200}, {0, 0, 0, 1});
    auto material = std::make_shared<engine::Material>("MinimapFog", std::set<std::string>{"_Points"});
    fog->setMaterial(material);
    material->SetVectorArray("_Points", std::vector<glm::vec4>(8, glm::vec4(0)));
    Bitmap shot = screenshot();
    EXPECT_TRUE(near(at(shot, 640, 360), {0, 0, 0})) << "nothing in view";
    EXPECT_TRUE(near(at(shot, 640 + 150, 360), {255, 255, 255})) << "outside the fog";

    material->SetVectorArray(
        "_Points", {{0.25f, 0, 0.1f, 0}, {-0.25f, 0.25f, 0.1f, 0}, {-0.3f, 0.25f, 0.1f, 0}, glm::vec4(0)});
    shot = screenshot();
    EXPECT_TRUE(near(at(shot, 640 + 50, 360), {255, 255, 255}));
    EXPECT_TRUE(near(at(shot, 640 + 50, 360 + 15), {255, 255, 255}));
    EXPECT_TRUE(near(at(shot, 640 - 55, 360 + 50), {255, 255, 255})) << "where two circles overlap";
    EXPECT_TRUE(near(at(shot, 640, 360), {0, 0, 0}));
    EXPECT_TRUE(near(at(shot, 640 + 50, 360 + 30), {0, 0, 0}));

    fog->setMaterial(nullptr);  // a plain image again
    EXPECT_TRUE(near(at(screenshot(), 640 + 50, 360), {0, 0, 0}));
}

}  // namespace

// Painters of the same size reuse one drawing surface: a new one starts from its background alone, and
// translucent pixels come back un-premultiplied as drawn.
TEST(PainterTest, ANewPainterShowsNothingOfThePreviousOne) {
    Bitmap first(8, 8), second(8, 8);
    {
        Painter painter(first, {0, 0, 0, 0});
        painter.fill({0, 0, 4, 4}, {1, 0.5f, 0, 0.5f});
        painter.finish();
    }
    const glm::u8vec4 drawn = first.pixel(0, 7);
    EXPECT_EQ(drawn.a, 128);
    EXPECT_NEAR(drawn.r, 255, 1);
    EXPECT_NEAR(drawn.g, 128, 1);
    EXPECT_EQ(drawn.b, 0);
    {
        Painter painter(second, {0, 0, 1, 1});
        painter.finish();
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(second.pixel(x, y), glm::u8vec4(0, 0, 255, 255)) << x << "," << y;
}

// A row of opaque, translucent and clear pixels in every arrangement the copy out of the drawing
// surface meets: blocks wholly opaque, blocks mixed, and a tail shorter than a block.
TEST(PainterTest, OpaqueTranslucentAndClearPixelsComeBackAsDrawn) {
    Bitmap out(11, 1);
    {
        Painter painter(out, {0, 0, 0, 0});
        painter.fill({0, 0, 6, 1}, {1, 0, 0.2f, 1});
        painter.fill({6, 0, 3, 1}, {0, 1, 0, 0.5f});
        painter.finish();
    }
    for (int x = 0; x < 11; ++x) {
        const glm::u8vec4 p = out.pixel(x, 0);
        if (x < 6) {
            EXPECT_EQ(p, glm::u8vec4(255, 0, 51, 255)) << "pixel " << x;
        } else if (x < 9) {
            EXPECT_EQ(p.a, 128) << "pixel " << x;
            EXPECT_EQ(p.r, 0) << "pixel " << x;
            EXPECT_NEAR(p.g, 255, 1) << "pixel " << x;
            EXPECT_EQ(p.b, 0) << "pixel " << x;
        } else {
            EXPECT_EQ(p, glm::u8vec4(0, 0, 0, 0)) << "pixel " << x;
        }
    }
}

// A turned, tinted sprite of a disc on clear corners draws the disc alone: nothing of the square it is
// cut from shows at the turned square's edges.
TEST(PainterTest, ATurnedTintedSpriteLeavesEverythingOutsideItsShapeUntouched) {
    auto disc = std::make_shared<Texture>();
    disc->pixels = Bitmap(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(16)) <= 12)
                disc->pixels.setPixel(x, y, glm::u8vec4(255, 255, 255, 255));
    const glm::u8vec4 ground(90, 100, 110, 255);
    for (const float turn : {0.3f, 0.785398f, 2.0f}) {
        Bitmap out(100, 100);
        {
            Painter painter(out, glm::vec4(glm::vec3(ground) / 255.0f, 1));
            painter.setTurn({50, 50}, turn);
            painter.image(*disc, {0, 0, 32, 32}, {30, 30, 40, 40}, {1, 0.2f, 0.2f, 0.8f});
            painter.finish();
        }
        // The disc reaches 15 pixels from the centre; one more for the smoothing of its edge.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(50)) > 16.5f)
                    ASSERT_EQ(out.pixel(x, y), ground) << "turn " << turn << " at " << x << "," << y;
        EXPECT_GT(out.pixel(50, 50).r, 200) << "the disc is drawn, tinted red";
        EXPECT_LT(out.pixel(50, 50).g, 120);
    }
}
