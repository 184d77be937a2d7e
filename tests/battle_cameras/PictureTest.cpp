/*
 * Checks how camera pictures are made, decorated, shown and saved: CameraShare adds a logo, shows
 * the result in an Image and writes a JPEG, while CaptureCamera frames a camera's view and stamps
 * watermarks. The fixture points the persistent data path at a temporary folder, so a saved file
 * can be read back and its header parsed. Solid coloured sprites over a uniform grey picture turn
 * each expected pixel into a small sum. Picture row 0 is the bottom row, whereas a texture's
 * bitmap has its first row at the top, and the coordinates below depend on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/flow/cameras/CameraShare.h"
#include "battle/flow/cameras/CaptureCamera.h"
#include "core/EngineWorld.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/TempDir.h"

namespace game {
namespace {

// The width and height a JPEG file's frame header names, or nothing.
std::optional<std::pair<int, int>> jpegSize(const std::string& bytes) {
    // Plain char may be signed, so the bytes are cast before comparing; otherwise 0xFF could read
    // as -1 and a good header would be rejected.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t i = 2;
    // At the top of the loop i stands on a segment's 0xFF byte. The bound keeps i + 8, the last
    // byte read for a frame header, inside the string, so truncated data ends in nullopt instead
    // of a read past the end.
    while (i + 9 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[i + 1]);
        const std::size_t length =
            (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            const auto at = [&](std::size_t k) {
                return static_cast<int>(static_cast<unsigned char>(bytes[k]));
            };
            // The header stores height before width, high byte first, so the pair is swapped here
            // into width, height. For example, bytes 0x02 0x8A at i + 7 give 2 * 256 + 138 = 650.
            return std::make_pair((at(i + 7) << 8) | at(i + 8), (at(i + 5) << 8) | at(i + 6));
        }
        // The stored length counts its own two bytes but not the two marker bytes, hence the extra
        // 2.
        i += 2 + length;
    }
    return std::nullopt;
}

// A uniform sprite of the logo's size.
void addSprite(engine::Engine& world, const std::string& name, glm::u8vec4 colour, int w = 128, int h = 62) {
    auto texture = std::make_shared<engine::ui::Texture>();
    texture->name = name;
    texture->pixels = engine::ui::Bitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->pixels.setPixel(x, y, colour);
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    engine::ui::SpriteLibrary::of(world).add(sprite);
    engine::ui::SpriteLibrary::of(world).addTexture(texture);
}

class PictureTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // The path belongs to the whole application, not to this world, so the old value is kept
        // for TearDown; otherwise later tests would inherit this test's folder.
        savedPersistent = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(folder.str());
        auto* cameraObject = world->createObject("Camera");
        cameraObject->transform()->setPosition({0, 10, 0});
        cameraObject->transform()->setEulerAngles({90, 0, 0});  // looking down on the ground
        camera = cameraObject->AddComponent<engine::Camera>();
        share = world->createObject("Share")->AddComponent<CameraShare>();
        frame();
    }
    void TearDown() override {
        // The world goes first, while the path still names the temporary folder. The folder itself
        // is a member and outlives TearDown.
        EngineWorld::TearDown();
        engine::Application::setPersistentDataPath(savedPersistent);
    }
    static engine::Picture grey(int w = 650, int h = 400) {
        engine::Picture p(w, h);
        p.Fill({0.2f, 0.2f, 0.2f, 1.0f});
        return p;
    }

    TempDir folder;
    std::string savedPersistent;
    engine::Camera* camera = nullptr;
    CameraShare* share = nullptr;
};

TEST_F(PictureTest, TheLogoBlendsByItsAlphaIntoTheLowerRightArea) {
    struct Case {
        std::uint8_t alpha;
        float red;
    };
    for (const Case c : {Case{255, 1.0f}, Case{128, 0.2f + 0.8f * 128 / 255}, Case{0, 0.2f}}) {
        // The sprite is registered again under the same name for each alpha, so the loop relies on
        // the latest one being found.
        addSprite(*world, "logo", {255, 0, 0, c.alpha});
        share->logo = "logo";
        engine::Picture p = grey();
        share->addLogo(p);
        // The logo is 128 by 62 and starts at 650 - 128 - 50 = 472, so it covers columns 472 to
        // 599 and rows 0 to 61. Two opposite corners and an inner point are probed. At alpha 128
        // red becomes 0.2 + 0.8 * 128 / 255, about 0.60, and green falls to about 0.10.
        for (const auto& [x, y] : {std::pair{472, 0}, std::pair{599, 61}, std::pair{530, 30}}) {
            EXPECT_NEAR(p.GetPixel(x, y).r, c.red, 0.01f) << int(c.alpha) << " at " << x << "," << y;
            EXPECT_NEAR(p.GetPixel(x, y).g, 0.2f * (1.0f - c.alpha / 255.0f), 0.01f);
        }
        // Outside the logo area the picture is as rendered.
        for (const auto& [x, y] : {std::pair{471, 0}, std::pair{600, 0}, std::pair{472, 62}})
            EXPECT_NEAR(p.GetPixel(x, y).r, 0.2f, 0.01f) << x << "," << y;
    }
}

TEST_F(PictureTest, ALogoAreaReachingOutOfThePictureIsCut) {
    addSprite(*world, "logo", {255, 0, 0, 255});
    share->logo = "logo";
    // The negative offset moves the logo's left edge to 650 - 128 + 100 = 622, so columns 622 to
    // 649 remain of it. Vertically it starts at row 380, which is why row 379 is still grey.
    share->offsetx = -100;  // past the right edge
    share->offsety = 380;   // past the top
    engine::Picture p = grey();
    share->addLogo(p);
    EXPECT_NEAR(p.GetPixel(649, 399).r, 1.0f, 0.01f);
    EXPECT_NEAR(p.GetPixel(649, 379).r, 0.2f, 0.01f);
    // The offsets still apply: row 380 lies far above a picture of ten rows, so its first pixel
    // keeps the grey.
    engine::Picture small = grey(20, 10);
    share->addLogo(small);  // a logo larger than the picture
    EXPECT_NEAR(small.GetPixel(0, 0).r, 0.2f, 0.01f);
}

TEST_F(PictureTest, ScriptSizesOutsideTheRangeAreRefusedWithALog) {
    engine::LogCapture log;
    // The values sit just outside both ends of the range and well below it. Three values through
    // three setters make the nine log entries, and a refused value leaves the default in place.
    for (int bad : {0, -5, 4097}) {
        EXPECT_FALSE(share->setPicwidth(bad));
        EXPECT_FALSE(share->setPicheigh(bad));
        EXPECT_FALSE(share->setDepth(bad));
    }
    EXPECT_EQ(log.count("refused"), 9u);
    EXPECT_EQ(share->picwidth, 650);
    EXPECT_EQ(share->picheigh, 400);
    EXPECT_EQ(share->depth, 1);
    EXPECT_TRUE(share->setPicwidth(4096));
    EXPECT_EQ(share->picwidth, 4096);
}

TEST_F(PictureTest, TakePicShowsThePictureAndSavesItAsTheShareJpeg) {
    addSprite(*world, "logo", {255, 255, 255, 255});
    share->logo = "logo";
    auto* image = world->createObject("Img")->AddComponent<engine::ui::Image>();
    share->Img = image;
    EXPECT_EQ(share->savepath(), folder.str() + "/shareicon.jpg");
    // An older file is put there first, so the size check below also proves that saving overwrites
    // it.
    folder.write("shareicon.jpg", "old");
    share->TakePic();
    share->TakePic();  // a second request replaces the first
    frame();
    frame();
    const std::string bytes = folder.read("shareicon.jpg");
    const auto size = jpegSize(bytes);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(650, 400));
    // A complete JPEG ends with the bytes 0xFF 0xD9, so this catches a file that was cut short.
    EXPECT_EQ(static_cast<unsigned char>(bytes[bytes.size() - 1]), 0xD9);
    const auto shown = engine::ui::SpriteLibrary::of(*world).sprite(image->sprite());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->texture->pixels.width, 650);
    // The logo's white in the lower right corner: row 0 of the picture is the texture's last row.
    EXPECT_EQ(shown->texture->pixels.pixel(500, 399), glm::u8vec4(255, 255, 255, 255));
    // Rendering must hand the camera back without a target texture, or its later frames would go
    // into the picture instead of the screen.
    EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(PictureTest, WithoutSavingOrACameraTheOldFileStays) {
    folder.write("shareicon.jpg", "old");
    share->issave = false;
    share->TakePic();
    frame();
    frame();
    EXPECT_EQ(folder.read("shareicon.jpg"), "old");
    share->issave = true;
    // Saving is on again here, so it is the lack of a camera alone that keeps the old file.
    share->usecamera = nullptr;
    share->TakePic();
    frame();
    frame();
    EXPECT_EQ(folder.read("shareicon.jpg"), "old");
}

TEST_F(PictureTest, ACameraCaptureHasAWhiteFrameAndTheGameLogo) {
    addSprite(*world, "Texture/Logo/GameLogo", {0, 0, 255, 255}, 4, 4);
    std::optional<engine::Picture> captured;
    CaptureCamera::CaptureScreen(
        *camera, {0, 0, 100, 50},
        Callback<const engine::Picture&>([&](const engine::Picture& p) { captured = p; }));
    // No frame runs between the call and this check, so the callback has to be invoked before
    // CaptureScreen returns.
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->width(), 130);
    EXPECT_EQ(captured->height(), 80);
    // The result is 30 larger than the 100 by 50 area in both directions, a border of 15 on each
    // side. Column 14 is the last one of the left border and column 115 the first one of the right
    // border.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{14, 40}, std::pair{129, 79}, std::pair{115, 64}})
        EXPECT_EQ(captured->GetPixel(x, y), glm::vec4(1.0f)) << x << "," << y;
    EXPECT_EQ(captured->GetPixel(15, 15), glm::vec4(0, 0, 1, 1));  // the logo at the start point
    EXPECT_NE(captured->GetPixel(60, 40), glm::vec4(1.0f));        // the camera's view
    EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(PictureTest, AWatermarkBlendsByItsAlphaAndIsCutAtTheEdges) {
    engine::ui::Bitmap mark(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) mark.setPixel(x, y, {255, 255, 255, 128});
    engine::Picture p = grey(6, 6);
    // The 4 by 4 mark starts at (4, 4) of a 6 by 6 picture, so just its first two rows and columns
    // fit. Pixel (3, 3) lies right before the start and must not change.
    CaptureCamera::CombineTextures({4, 4}, p, mark);
    EXPECT_NEAR(p.GetPixel(5, 5).r, 0.2f + 0.8f * 128 / 255, 0.01f);
    EXPECT_NEAR(p.GetPixel(3, 3).r, 0.2f, 0.01f);
}

TEST_F(PictureTest, TheJpegEncoderWritesAFileOfThePicturesSize) {
    // Neither 33 nor 17 is a multiple of 8, so block padding inside the encoder must not leak into
    // the size in the header.
    const auto bytes = engine::encodeJpeg(grey(33, 17));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(jpegSize(*bytes), std::make_pair(33, 17));
    EXPECT_FALSE(engine::encodeJpeg(engine::Picture(0, 0)));
}

TEST_F(PictureTest, BilinearSamplingMixesNeighbouringPixels) {
    engine::Picture p(2, 1);
    p.SetPixel(0, 0, {0, 0, 0, 1});
    p.SetPixel(1, 0, {1, 1, 1, 1});
    // Texel centres of a picture two wide lie at 0.25 and 0.75, so 0.5 is an even mix and 0.25 is
    // the pure first pixel. At 1.0 the sample is clamped to the last pixel; wrapping round would
    // mix in black.
    EXPECT_NEAR(p.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);
    EXPECT_NEAR(p.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 0.01f);
    EXPECT_NEAR(p.GetPixelBilinear(1.0f, 0.5f).r, 1.0f, 0.01f);
}

}  // namespace
}  // namespace game
