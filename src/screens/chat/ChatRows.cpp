/*
 * Holds the small helpers that the chat rows and windows share: reading numbers that arrive as
 * text, putting player text and rank icons on widgets, and deciding whether a line may be reported
 * now. They keep no state of their own; the report interval is measured from
 * ChatCaster::reportTime on the clock of chatClockSeconds.
 */
#include "screens/chat/ChatRows.h"

#include <charconv>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageIcons.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

ChatCaster* chatService() {
    auto* services = ModuleServices::current();
    return services ? &services->chatHandle : nullptr;
}

void showMilitaryIcon(const engine::Ref<engine::ui::Image>& image, std::int64_t points) {
    auto* img = image.get();
    if (!img) return;
    // Hidden first, so a reused image does not keep another player's icon when there are no points
    // or no rank data.
    img->setEnabled(false);
    if (points == -1) return;
    if (points == -2) {
        img->setEnabled(true);
        return;
    }
    auto military = DataAccessor::instance().mltGetData();
    if (!military) return;
    loadIcon(image, "icon_military", military->MilitaryIconName(military->MilitaryIdSelect(points)));
}

std::int64_t readLong(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests count: "12a" parses as 12 but stops before the end, so it gives 0, as does a
    // number too large for 64 bits.
    return ec == std::errc() && ptr == end ? value : 0;
}

std::int64_t numberParam(const WindowParams* params, const std::string& key) {
    if (!params || !params->count(key)) return 0;
    const std::any& v = params->at(key);
    // any_cast matches the exact type only, so each accepted type needs its own attempt.
    if (const auto* i = std::any_cast<std::int64_t>(&v)) return *i;
    if (const auto* i = std::any_cast<int>(&v)) return *i;
    if (const auto* s = std::any_cast<std::string>(&v)) return readLong(*s);
    return 0;
}

std::size_t utf8Length(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    // Tested from the highest range down: 0xE4 fails the first test, passes the second and gives
    // 3.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

void openChatReport(std::int64_t sender, const std::string& content) {
    const float last = ChatCaster::reportTime;
    const float interval = DataAccessor::instance().configGetData()->dtcGetChatRule();
    // A last time of 0 means no report yet. With an interval of 300, a report at 1000 allows the
    // next from 1300; at 1200 the notice names 5 minutes.
    if (last == 0 || chatClockSeconds() - last >= interval) {
        const WindowParams params{{"id", sender}, {"content", content}};
        team_match::openWindow("ChatExampleWindow", &params);
        return;
    }
    team_match::inform(fillPlaceholders(Localization::Get("ui_chatrule_report_time"),
                                        {std::to_string(static_cast<int>(interval / 60))}),
                       "ui_makesure", nullptr, true);
}

void showPlain(const engine::Ref<engine::ui::Text>& label, std::string_view text) {
    if (auto* t = label.get())
        t->setText(t->supportRichText() ? team_match::escapeMarkup(text) : std::string(text));
}

float chatClockSeconds() {
    return static_cast<float>(engine::Engine::current().clock().realtimeSinceStartup());
}

}  // namespace game
