/*
 * Connects the game to the phone's push plug-in and plans its local notifications. Start registers
 * the component's object name and a set of event handlers, which OnDestroy takes off again. Going
 * to the background clears and rebuilds the whole plan, and coming back clears it, so notices are
 * pending only while the game is paused. Tags and the alias are built from channel, version,
 * language and user id.
 */
#include "platform/NotifyManager.h"

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "data/ActivityService.h"
#include "data/HelperService.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Phone.h"
#include "platform/DeviceInterface.h"
#include "platform/SessionService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace game {
namespace {

// Must list the same names that Start registers: OnDestroy walks this table, and a name left out
// would keep its handler after the component is gone.
constexpr const char* kEvents[] = {"initialise", "requestPermission",   "stop", "resume", "setTags",
                                   "setAlias",   "addLocalNotification"};

engine::PhonePush& push() {
    return engine::Phone::main().push();
}

std::string replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string arg(const engine::PhonePush::EventArgs& args, const char* name) {
    auto it = args.find(name);
    return it == args.end() ? std::string() : it->second;
}

// Accepts a decimal number only if it fills the text to its end: "12" gives 12, while "12x" and an
// empty text give nothing. A number too large for long long is clamped by strtoll, so callers
// still check the range.
std::optional<long long> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
}

// Puts the value into a pattern with fmt placeholders. A pattern fmt rejects, such as one with an
// unclosed brace or "{1}", is shown as it stands, so one bad translation does not stop the
// scheduling.
std::string formatted(const std::string& pattern, const std::string& value) {
    try {
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

// Milliseconds since 1970 of a local date (days after today's) at a local hour.
std::int64_t localMoment(std::int64_t nowMs, int dayOffset, int hour) {
    const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
    std::tm t{};
    localtime_r(&now, &t);
    // May run past the end of the month; mktime carries it over, so January 31 plus 1 becomes
    // February 1.
    t.tm_mday += dayOffset;
    t.tm_hour = hour;
    t.tm_min = 0;
    t.tm_sec = 0;
    // Lets mktime work out daylight saving for the target date. Keeping today's flag would move
    // the hour by one across a clock change.
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

}  // namespace

NotifyManager* NotifyManager::instance = nullptr;

void NotifyManager::describe(engine::TypeBuilder<NotifyManager>& t) {
    // The handlers are bound by these texts, so renaming a C++ method alone leaves the registered
    // name unchanged.
    t.method("recvMessage", &NotifyManager::recvMessage)
        .method("recvNotification", &NotifyManager::recvNotification)
        .method("openNotification", &NotifyManager::openNotification);
}

void NotifyManager::recvMessage(const std::string& json) {
    engine::Debug::Log("recv----message-----" + json);
}
void NotifyManager::recvNotification(const std::string& json) {
    engine::Debug::Log("recv---notification---" + json);
}
void NotifyManager::openNotification(const std::string& json) {
    engine::Debug::Log("recv---openNotification---" + json);
}

void NotifyManager::Start() {
    instance = this;
    auto& plugin = push();
    // Copied into the "initialise" handler below, so that handler does not reach back into this
    // component.
    const std::string receiver = gameObject()->name();
    plugin.init(receiver, "");
    engine::Debug::Log("Notify Register ID: " + plugin.registrationId());
    plugin.on("initialise", [receiver](const auto&) { push().init(receiver, ""); });
    plugin.on("requestPermission", [](const auto&) { push().requestPermission(); });
    plugin.on("stop", [](const auto&) { push().stop(); });
    plugin.on("resume", [](const auto&) { push().resume(); });
    plugin.on("setTags", [](const auto& args) { push().setTags(arg(args, "tags")); });
    plugin.on("setAlias", [](const auto& args) { push().setAlias(arg(args, "alias")); });
    plugin.on("addLocalNotification", [](const auto& args) {
        const auto builder = number(arg(args, "builderId"));
        const auto id = number(arg(args, "notificationId"));
        const auto time = number(arg(args, "broadcastTime"));
        // Refuses missing values and those outside 32 bits, such as 3000000000, so the casts
        // further down lose nothing.
        const auto fits = [](const std::optional<long long>& v) {
            return v && *v >= std::numeric_limits<std::int32_t>::min() &&
                   *v <= std::numeric_limits<std::int32_t>::max();
        };
        if (!fits(builder) || !fits(id) || !fits(time)) {
            engine::Debug::LogError(
                "addLocalNotification: builderId, notificationId and broadcastTime must be numbers");
            return;
        }
        push().addLocalNotification({static_cast<int>(*builder), arg(args, "content"), arg(args, "title"),
                                     static_cast<int>(*id), static_cast<std::int32_t>(*time),
                                     arg(args, "extras")});
    });
}

void NotifyManager::OnDestroy() {
    for (const char* event : kEvents) push().off(event);
    // A newer component may already have put itself here; its pointer is left alone.
    if (instance == this) instance = nullptr;
}

void NotifyManager::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
    if (paused)
        RegistAllGameNotification();
    else
        ClearAllNotifications();
}

std::string NotifyManager::pushTag() {
    const auto& channel = ChannelHelper::instance();
    const std::string language = Services::current().get<HelperService>().uiLanguage();
    // Dots and hyphens become underscores: version "1.2.0" gives "1_2_0" and language "zh-Hans"
    // gives "zh_Hans". The parts are joined by underscores too, so the tag cannot be split back
    // reliably.
    return fmt::format("{0}_{1}_{2}_{3}_{4}", channel.ptName(), channel.chKey(), "Android",
                       replaced(DeviceInterface::DevGetBunbleVersion(), '.', '_'),
                       replaced(language, '-', '_'));
}

std::string NotifyManager::pushAlias(std::int64_t userId) {
    return fmt::format("user_{0}_{1}", ChannelHelper::instance().publicType(), userId);
}

void NotifyManager::resetTag(std::int64_t userId, bool clear) {
    push().setTags(pushTag());
    SetAlias(pushAlias(userId));
}

void NotifyManager::SetAlias(const std::string& alias) {
    push().setAlias(alias);
}

void NotifyManager::beforeQuit() {
    push().setTags("");
    push().setAlias("");
    push().quit();
}

void NotifyManager::ClearAllNotifications() {
    engine::Debug::Log("ClearAllNotifications");
    push().clearNotifications();
    push().clearLocalNotifications();
}

void NotifyManager::addLocalNotification(const std::string& content, const std::string& title,
                                         std::int64_t delayMs) {
    // Zero and negative delays are dropped silently. The daily tips rely on this for hours of
    // today that have already passed.
    if (delayMs < 1) return;
    // The plug-in takes a 32-bit count of milliseconds; a moment further away is not scheduled.
    if (delayMs > std::numeric_limits<std::int32_t>::max()) {
        // The limit is 2147483647 ms, a little under 25 days, so an event 30 days ahead
        // (2592000000 ms) ends here.
        engine::Debug::LogWarning("local notification too far ahead: " + content);
        return;
    }
    // The counter moves on with each scheduled notice, so one does not reuse the id of the one
    // before; a delay refused above uses no id.
    push().addLocalNotification({0, content, title, noticeId++, static_cast<std::int32_t>(delayMs), {}});
}

void NotifyManager::RegistAllGameNotification() {
    // Clearing first keeps repeated pauses from piling up copies of the same notices.
    ClearAllNotifications();
    engine::Debug::Log("RegistAllGameNotification");
    const std::string title = engine::Device::main().productName();
    auto& services = Services::current();
    // Activity notices need a logged-in user; the daily tips below are planned for everyone.
    if (services.get<SessionService>().loggedInUser()) {
        // Each map entry pairs a name key with the seconds left until that moment. Both the
        // sentence and the name are looked up, then the name is put into the sentence.
        const auto schedule = [&](const ActivityService::TimeMap& times, const char* textKey) {
            for (const auto& [nameKey, seconds] : times) {
                // A moment already past is not scheduled; checked here so the product cannot overflow.
                if (seconds < 1 || seconds > std::numeric_limits<std::int64_t>::max() / 1000) continue;
                // Seconds become milliseconds here: 90 is passed on as 90000.
                addLocalNotification(formatted(Localization::Get(textKey), Localization::Get(nameKey)), title,
                                     seconds * 1000);
            }
        };
        auto& activities = services.get<ActivityService>();
        schedule(activities.nextStartTimes(), "ui_notification_active_start");
        schedule(activities.nextFinishTimes(), "ui_notification_active_over");
    }
    // Read once, so all the tips are measured from the same instant.
    const std::int64_t now = engine::Engine::currentClock().utcMilliseconds();
    // Covers today and the next six days, at most 14 tips. At 13:00 today's 12 o'clock tip has a
    // delay of -3600000 ms and is skipped, while the one for 18 gets 18000000 ms on a day without
    // a clock change. The furthest tip is under seven days off, well inside the 32-bit limit.
    for (int day = 0; day < 7; ++day) {
        for (int hour : {12, 18}) {
            const char* key = hour == 12 ? "ui_notification_fight_tip_12" : "ui_notification_fight_tip_18";
            addLocalNotification(Localization::Get(key, true), title, localMoment(now, day, hour) - now);
        }
    }
}

}  // namespace game
