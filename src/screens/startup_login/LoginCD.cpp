/*
 * Counts failed logins per user name, turns them into lock times and keeps the list as JSON in the
 * player preferences. attemptLoginResult changes only the list in memory; its return value tells
 * the caller when to follow with saveLoginCD. Times are compared with the now passed in, so no
 * clock is read here.
 */
#include "screens/startup_login/LoginCD.h"

#include <algorithm>
#include <boost/json.hpp>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace game {
namespace json = boost::json;

const LoginCD* LoginCDMap::find(const std::string& userName) const {
    const auto it = std::find_if(loginCDs.begin(), loginCDs.end(),
                                 [&](const LoginCD& entry) { return entry.userName == userName; });
    return it == loginCDs.end() ? nullptr : &*it;
}

// An entry that has never locked holds time 0, so its result is far below zero and lets the login
// go.
std::int32_t LoginCDMap::secondsLeft(const std::string& userName, std::int64_t now) const {
    const LoginCD* entry = find(userName);
    return entry ? static_cast<std::int32_t>(entry->attempLoginCDTime - now) : 0;
}

// With lock times 60 and 300, the third wrong password locks for 60 seconds. After that each
// single failure locks, for 300 seconds, because the step stays at the last time.
bool LoginCDMap::attemptLoginResult(const std::string& userName, bool isSuccess,
                                    const std::vector<std::int32_t>& cdTimes, std::int64_t now) {
    auto* entry = const_cast<LoginCD*>(find(userName));
    if (!entry) {
        // The new entry already counts this failure, so two more reach the limit of 3.
        if (!isSuccess) loginCDs.push_back({userName, 0, 0, 1, 3});
        return false;
    }
    if (isSuccess) {
        // The entry points into the vector's storage, so the difference from its start is the
        // index to erase.
        loginCDs.erase(loginCDs.begin() + (entry - loginCDs.data()));
        return true;
    }
    // Without configured times nothing locks: the count only grows.
    if (++entry->attemptLoginGameCount >= entry->attemptLoginGameMaxCount && !cdTimes.empty()) {
        // A stored step may come from a longer list of times, so it is clamped to the present one.
        const int step = std::clamp(entry->nextCDTime, 0, static_cast<int>(cdTimes.size()) - 1);
        entry->attempLoginCDTime = now + cdTimes[step];
        entry->nextCDTime = std::min(static_cast<int>(cdTimes.size()) - 1, step + 1);
        entry->attemptLoginGameCount = 0;
        entry->attemptLoginGameMaxCount = 1;
    }
    return true;
}

std::string LoginCDMap::toJson() const {
    json::array list;
    for (const auto& e : loginCDs)
        list.push_back(json::object{{"userName", e.userName},
                                    {"nextCDTime", e.nextCDTime},
                                    {"attempLoginCDTime", e.attempLoginCDTime},
                                    {"attemptLoginGameCount", e.attemptLoginGameCount},
                                    {"attemptLoginGameMaxCount", e.attemptLoginGameMaxCount}});
    return json::serialize(json::object{{"loginCDs", std::move(list)}});
}

void LoginCDMap::saveLoginCD() const {
    engine::PlayerPrefs::SetString(kPreference, toJson());
}

// Entries are appended one at a time without clearing the list, so a second call would repeat
// them, and those read before a malformed one stay.
void LoginCDMap::loadLoginCD() {
    const std::string text = engine::PlayerPrefs::GetString(kPreference);
    if (text.empty()) return;
    try {
        const auto value = json::parse(text);
        for (const auto& item : value.as_object().at("loginCDs").as_array()) {
            const auto& o = item.as_object();
            loginCDs.push_back(
                {std::string(o.at("userName").as_string()),
                 static_cast<int>(o.at("nextCDTime").to_number<std::int64_t>()),
                 o.at("attempLoginCDTime").to_number<std::int64_t>(),
                 static_cast<int>(o.at("attemptLoginGameCount").to_number<std::int64_t>()),
                 static_cast<int>(o.at("attemptLoginGameMaxCount").to_number<std::int64_t>())});
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("LOGINCD is not readable and is left out: ") + e.what());
    }
}

}  // namespace game
