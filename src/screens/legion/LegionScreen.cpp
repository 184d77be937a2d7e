/*
 * Gives the legion screens their common helpers: access to the service and settings, labels,
 * weighted text limits, and image loading. The text functions all split UTF-8 through characters()
 * and add up the weights from HelperGeneral::IsHanZi, so they agree on what a character counts.
 * The icon and flag loaders hide the image first and show it again only through setSprite, once a
 * sprite has arrived. Lookups that fail return a neutral value such as 0, -1, an empty text or
 * null, which callers can test.
 */
#include "screens/legion/LegionScreen.h"

#include <algorithm>
#include <vector>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "screens/garage/GarageIcons.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/social/LegionCaster.h"

namespace game::legion_screen {
namespace {

constexpr const char* kIconBundle = "icon_legion";
constexpr const char* kDefaultIcon = "1";

// Reads the length from the top bits of the first byte: 0xE4 is 1110 0100, so it starts a
// three-byte character. A stray continuation byte counts as 1, which keeps the loop in
// characters() moving forward.
std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        // The length is capped at the bytes left, so a text that ends inside a character yields a
        // shorter last piece. The pieces are views into the text and are valid only as long as it
        // lives.
        const std::size_t n = std::min(charLength(static_cast<unsigned char>(text[at])), text.size() - at);
        out.push_back(text.substr(at, n));
        at += n;
    }
    return out;
}

void setSprite(const engine::Ref<engine::ui::Image>& target, const TankUtils::SpritePtr& sprite) {
    // With no sprite the image is left untouched, so one that a loader has hidden stays hidden.
    if (auto* image = target.get(); image && sprite) {
        image->setSprite(sprite->name);
        image->setEnabled(true);
    }
}

}  // namespace

LegionCaster* legions() {
    auto* services = ModuleServices::current();
    return services ? &services->legionHandle : nullptr;
}

std::int64_t configNumber(std::string_view key) {
    const auto row = DataAccessor::instance().configGetData()->rows().find(key);
    return row ? HelperConversions::parseLong(row->configValue()).value_or(0) : 0;
}

std::int64_t coins() {
    const ModuleServices* services = ModuleServices::current();
    return services ? services->eccHandle.eccGetValue("dollar") : 0;
}

std::string jobLabel(std::int32_t job) {
    const auto key = HelperStanding::SwitchJobTypeKey(job);
    if (!key) {
        logOnce("legion job without a label: " + std::to_string(job));
        return "";
    }
    return Localization::Get(*key);
}

std::string joinLabel(std::int32_t policy) {
    const auto key = HelperStanding::SwitchJoinTypeKey(policy);
    return key ? Localization::Get(*key) : "";
}

int cellIndex(const std::string& cellName) {
    // A missing "&" and a remainder that is not a number both give -1, which cannot be confused
    // with the first place, 0.
    const auto amp = cellName.find('&');
    if (amp == std::string::npos) return -1;
    const auto n = HelperConversions::parseInt(std::string_view(cellName).substr(amp + 1));
    return n ? *n : -1;
}

std::int64_t textWeight(const std::string& text) {
    std::int64_t sum = 0;
    // IsHanZi serves as a weight to add, not as a yes or no.
    for (const auto ch : characters(text)) sum += HelperGeneral::IsHanZi(ch);
    return sum;
}

std::string textlimit(const std::string& text, std::int64_t limit) {
    const auto chars = characters(text);
    std::int64_t sum = 0;
    std::size_t bytes = 0;
    for (std::size_t p = 1; p <= chars.size(); ++p) {
        sum += HelperGeneral::IsHanZi(chars[p - 1]);
        bytes += chars[p - 1].size();
        // With limit 4, "abcdef" reaches 3 at its third letter and is cut to "abc", below the
        // limit. From limit 2 upwards a step of at most 2 cannot jump over this range, so any text
        // heavy enough meets it.
        if (sum >= limit - 1 && sum <= limit + 1) {
            if (p != 1 && p != chars.size()) return text.substr(0, bytes);
            return text;
        }
    }
    return text;
}

std::string cutToWeight(const std::string& text, std::int64_t limit) {
    const auto chars = characters(text);
    std::int64_t sum = 0;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        sum += HelperGeneral::IsHanZi(chars[i]);
        // The test comes before the bytes are added, so the character that goes over is left out:
        // with limit 5, three characters of weight 2 add up to 6 at the third, and the first two
        // remain. Here "abcdef" with limit 4 keeps "abcd", one letter more than textlimit.
        if (sum > limit && i > 0) return text.substr(0, bytes);
        bytes += chars[i].size();
    }
    return text;
}

float levelProgress(std::int64_t active, std::int64_t cost) {
    // Testing the cost first avoids a division by zero. 50 of 200 gives 0.25, and 300 of 200 is
    // held at 1.
    return cost > 0 ? std::clamp(static_cast<float>(active) / static_cast<float>(cost), 0.0f, 1.0f) : 0.0f;
}

std::string iconName(const std::string& photo) {
    return photo == "0" || !plainAssetName(photo) ? kDefaultIcon : photo;
}

void loadLegionIcon(const engine::Ref<engine::ui::Image>& image, const std::string& photo) {
    if (auto* img = image.get()) img->setEnabled(false);
    const std::string name = iconName(photo);
    // The callbacks hold their own copy of the reference, since they may run after this function
    // has returned.
    engine::Ref<engine::ui::Image> target = image;
    TankUtils::tkuGetSpriteHolderRes(
        kIconBundle, name,
        [target, name](const TankUtils::SpritePtr& sprite) {
            // Stopping at the default name keeps a missing default icon from being requested a
            // second time; the image then stays hidden.
            if (sprite || name == kDefaultIcon) return setSprite(target, sprite);
            logOnce("legion icon missing, the default shows: " + name);
            TankUtils::tkuGetSpriteHolderRes(
                kIconBundle, kDefaultIcon, [target](const TankUtils::SpritePtr& s) { setSprite(target, s); },
                false);
        },
        false);
}

void loadCountryFlag(const engine::Ref<engine::ui::Image>& image, const std::string& country) {
    // Hiding first keeps a reused row from showing the previous flag beside the new name.
    if (auto* img = image.get()) img->setEnabled(false);
    engine::Ref<engine::ui::Image> target = image;
    TankUtils::tkuLoadFlag(country,
                           [target](const TankUtils::SpritePtr& sprite) { setSprite(target, sprite); });
}

void loadSprite(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
                const std::string& name) {
    loadIcon(image, bundle, name);
}

bool rowInView(const engine::ui::RectTransform& row, const engine::ui::RectTransform& view) {
    // The rectangles as the layout places them now, not as the last drawn frame had them.
    engine::ui::UiSystem::current().ensureLayout();
    const auto r = row.screenRect();
    // Only the middle counts: a row from 90 to 130 has its middle at 110 and is out of a view that
    // ends at 100, although its edge still shows.
    return view.screenRect().contains({r.x + r.width / 2, r.y + r.height / 2});
}

void toast(std::string_view key) {
    team_match::notice(Localization::Get(key));
}

void confirm(const std::string& message, std::function<void()> action, bool closeButton) {
    team_match::inform(message, "ui_makesure", std::move(action), closeButton);
}

}  // namespace game::legion_screen
