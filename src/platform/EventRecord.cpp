/*
 * Collects client events in memory and writes the whole list as JSON each time it is saved.
 * Recording appends a row and marks the log dirty; saving does nothing unless the log is started
 * and dirty, and clears the mark only after the file is in place. The destructor makes a last
 * attempt. File names use UTC, while the rows carry local time.
 */
#include "platform/EventRecord.h"

#include "base/Errors.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <ctime>
#include <fstream>

namespace game::QEventRecord {
namespace {

std::tm brokenDown(bool local) {
    const std::time_t seconds =
        static_cast<std::time_t>(engine::Engine::currentClock().utcMilliseconds() / 1000);
    std::tm out{};
    if (local)
        localtime_r(&seconds, &out);
    else
        gmtime_r(&seconds, &out);
    return out;
}

std::string utcFileTime() {
    const std::tm t = brokenDown(false);
    // tm counts years from 1900 and months from 0, so 124 and 0 stand for January 2024. Fixed
    // widths make names that differ only in time sort by age.
    return fmt::format("{:04}_{:02}_{:02}_{:02}_{:02}_{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

std::string localEventTime() {
    const std::tm t = brokenDown(true);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

// A user id only names a file in the log folder: every character that could lead elsewhere is replaced.
std::string fileSafe(const std::string& text) {
    // For example, "a/b.1" becomes "a_b_1"; each byte of a non-ASCII character turns into its own
    // underscore.
    std::string out = text;
    for (auto& c : out) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          c == '-' || c == '_';
        if (!keep) c = '_';
    }
    return out;
}

}  // namespace

EventRecord::EventRecord(const std::filesystem::path& root, std::string userId, std::string platform)
    : mLogDir_(root / LOG_DIR_NAME), mUserId_(std::move(userId)), mPlatform_(std::move(platform)) {
    std::error_code ec;
    // A failure here is only a warning, so construction goes on; a folder that is still missing
    // makes the save fail later.
    std::filesystem::create_directories(mLogDir_, ec);
    if (ec) engine::Debug::LogWarning("event log folder not created: " + mLogDir_.string());
    mLogPath_ = mLogDir_ / (utcFileTime() + ".log");
}

EventRecord::~EventRecord() {
    // An exception leaving a destructor would end the program.
    try {
        save();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("event log not written: ") + e.what());
    }
}

void EventRecord::setUserId(std::string userId) {
    mUserId_ = std::move(userId);
    // Only the file name gets the cleaned id; new rows carry the id as given, and rows already
    // recorded keep their old one.
    mLogPath_ = mLogDir_ / (fileSafe(mUserId_) + "_" + utcFileTime() + ".log");
}

void EventRecord::record(const std::string& key, const std::string& ext, bool writeNow) {
    // Events before the start are dropped and use up no id, so the first kept row has id "1".
    if (!isStart_) return;
    eventMap_.eventInfos.push_back(
        {std::to_string(curId_), mUserId_, localEventTime(), mPlatform_, key, ext});
    ++curId_;
    mDirty_ = true;
    // May throw, but the row is already stored and marked dirty for a later try.
    if (writeNow) save();
}

void EventRecord::save() {
    if (!isStart_ || !mDirty_) return;
    boost::json::array infos;
    for (const auto& e : eventMap_.eventInfos) {
        boost::json::object o;
        o["id"] = e.id;
        o["uid"] = e.uid;
        o["time"] = e.time;
        o["platform"] = e.platform;
        o["key"] = e.key;
        o["ext"] = e.ext;
        infos.push_back(std::move(o));
    }
    boost::json::object root;
    root["eventInfos"] = std::move(infos);
    const std::string text = boost::json::serialize(root);

    // Written beside the log and moved over it, so a crash never leaves half a file.
    const auto temp = std::filesystem::path(mLogPath_.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out so that a write error, such as a full disk, shows in the stream
        // state tested next. The block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw GameError("cannot write the event log " + mLogPath_.string());
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, mLogPath_, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw GameError("cannot write the event log " + mLogPath_.string());
    }
    mDirty_ = false;
}

}  // namespace game::QEventRecord
