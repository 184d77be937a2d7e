#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game::QEventRecord {

// The local log of client events: kept in memory and written whole, as one JSON file per run and user,
// into the folder "QEventLog" under the given root. Records only after `start`.
class EventRecord {
public:
    static constexpr const char* LOG_DIR_NAME = "QEventLog";

    struct QEventInfo {
        std::string id, uid, time, platform, key, ext;
    };
    struct QEventInfos {
        std::vector<QEventInfo> eventInfos;
    };

    EventRecord(const std::filesystem::path& root, std::string userId, std::string platform);
    // Writes once more; a failure is logged.
    ~EventRecord();
    EventRecord(const EventRecord&) = delete;
    EventRecord& operator=(const EventRecord&) = delete;

    void start() { isStart_ = true; }
    // Starts a new file named by the user id and the time; it holds every event of the run.
    void setUserId(std::string userId);
    void setPlatform(std::string platform) { mPlatform_ = std::move(platform); }
    void record(const std::string& key, const std::string& ext, bool writeNow = false);
    // Writes the log when events were added since the last write. Throws GameError when the file
    // cannot be written; the events stay and the next write tries again.
    void save();

    const std::filesystem::path& logDir() const { return mLogDir_; }
    const std::filesystem::path& logPath() const { return mLogPath_; }
    int curId() const { return curId_; }
    bool isStart() const { return isStart_; }
    bool dirty() const { return mDirty_; }
    const QEventInfos& events() const { return eventMap_; }

private:
    std::filesystem::path mLogDir_, mLogPath_;
    std::string mUserId_, mPlatform_;
    int curId_ = 1;
    bool mDirty_ = false, isStart_ = false;
    QEventInfos eventMap_;
};

}  // namespace game::QEventRecord
