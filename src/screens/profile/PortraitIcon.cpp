/*
 * Fetches a portrait from the web and turns it into a sprite for one image. setIcon() hides the
 * image and starts downloadIcon(), which checks the address, fetches the body within limits and
 * hands it to show(); that checks the PNG header, decodes the picture and adds the sprite to the
 * library. The image is switched on again at the end whether or not this worked. The sprite is
 * named after url, so url has to be set before the routine starts.
 */
#include "screens/profile/PortraitIcon.h"

#include <filesystem>
#include <memory>

#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "resources/ImageDynamic.h"
#include "screens/chat/WebAddress.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended into the result. The bytes 00 00
    // 02 00 give 512. The caller must make sure that four bytes can be read from `at`.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The picture's size from its PNG header, read before anything is decoded.
bool smallPng(const std::string& bytes, int maxSide) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // Width and height end at byte 24 (8 for the signature, 4 length, 4 type, 4 for each side), so
    // this length check covers both reads below.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    const std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
    return w > 0 && h > 0 && w <= static_cast<std::uint32_t>(maxSide) &&
           h <= static_cast<std::uint32_t>(maxSide);
}

}  // namespace

void PortraitIcon::Awake() {
    initCacheFolder();
    // The sprite comes from a download, not from an atlas.
    if (auto* img = image.get())
        if (auto* dynamic = img->gameObject()->GetComponent<ImageDynamic>())
            dynamic->setRecevieRebuild(false);
}

void PortraitIcon::setIcon(const std::string& address, const std::string& iconId) {
    // A repeat of the current address neither hides the picture nor fetches again. An empty
    // address goes on, which stops a running fetch.
    if (address == url && !address.empty()) return;
    if (auto* img = image.get()) img->setEnabled(false);
    url = address;
    // Only the newest address counts: a fetch still running is dropped.
    if (download_) StopCoroutine(download_);
    download_ = StartCoroutine(downloadIcon(address, iconId));
}

// The strings are taken by value because the routine is suspended while the request runs and can
// outlive the caller's arguments.
engine::Routine PortraitIcon::downloadIcon(std::string address, std::string) {
    if (!address.empty()) {
        if (!allowedWebAddress(address, settingList("PORTRAIT_HOSTS"))) {
            Logger::LogError("Portrait address refused: " + address, "red");
        } else {
            engine::WebRequestGuard guard{engine::WebRequest::Get(address)};
            guard.request->setTimeout(kTimeoutSeconds);
            guard.request->setMaxBytes(kMaxBytes);
            guard.request->send();
            co_await std::shared_ptr<engine::AsyncOperation>(guard.request);
            if (guard.request->isError())
                Logger::LogError("Portrait download failed: " + guard.request->error(), "red");
            else if (!show(guard.request->text()))
                Logger::LogError("Portrait picture unreadable: " + address, "red");
        }
    }
    // Each way through the routine has to reach this line, or the image stays hidden after
    // setIcon().
    if (auto* img = image.get()) img->setEnabled(true);
}

bool PortraitIcon::show(const std::string& body) {
    auto* img = image.get();
    if (!img || !smallPng(body, kMaxSide)) return false;
    auto pixels = engine::ui::Bitmap::decodePng(body);
    if (!pixels) return false;
    auto texture = std::make_shared<engine::ui::Texture>();
    texture->name = "portrait:" + url;
    texture->pixels = std::move(*pixels);
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = texture->name;
    sprite->rect = {0, 0, static_cast<float>(texture->pixels.width),
                    static_cast<float>(texture->pixels.height)};
    sprite->texture = std::move(texture);
    // The image is given a name and not the sprite itself, so the library must hold the sprite
    // first.
    engine::ui::SpriteLibrary::of(engine::Engine::current()).add(sprite);
    img->setSprite(sprite->name);
    return true;
}

void PortraitIcon::initCacheFolder() {
    // With the error_code overloads a file system failure does not throw out of Awake().
    std::error_code ec;
    const fs::path root = engine::Application::persistentDataPath();
    for (const char* folder : {"player", "sweets"})
        if (!fs::exists(root / folder, ec)) fs::create_directories(root / folder, ec);
}

std::string PortraitIcon::getIconFolder() const {
    return (fs::path(engine::Application::persistentDataPath()) / (isPlayer ? "player" : "sweets")).string();
}

void PortraitIcon::CleanPortraitFile() {
    std::error_code ec;
    const fs::path folder = fs::path(engine::Application::persistentDataPath()) / "sweets";
    if (fs::exists(folder, ec) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
}

void PortraitIcon::describe(engine::TypeBuilder<PortraitIcon>& t) {
    t.field("isPlayer", &PortraitIcon::isPlayer).field("image", &PortraitIcon::image);
}

}  // namespace game
