#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
class WebRequests;
}  // namespace engine

namespace game {

class AssetList;

// One update of the asset folder from the asset host, advanced once a frame: the asset list is fetched
// into "assets.json.pkg.tmp"; every listed file whose size or SHA-256 digest differs from the folder's
// copy is fetched (at most 4 at a time, at most one started per frame) into a staging folder and
// accepted only when its size and digest match the list; only when every file arrived are they moved
// into the folder, files no list names removed and the list committed by rename. A failed update
// leaves the folder as it was.
class AssetUpdate {
public:
    enum class State { Running, Ok, ListFailed, FileFailed, ManifestMissing, DiskFailed };
    static constexpr int kMaxInFlight = 4;
    static constexpr const char* kAssetList = "assets.json.pkg";
    static constexpr const char* kSuffix = ".pkg";
    struct File {
        std::string name;    // with ".pkg"
        std::string digest;  // SHA-256, lower-case hex
        std::int64_t size = 0;
    };

    // `assetsUrl` is the base the file names are appended to; it must be https, or http to a loopback
    // address (the development server). `keep` names files of the folder the update never removes.
    AssetUpdate(std::filesystem::path folder, std::string assetsUrl, std::vector<std::string> keep = {},
                engine::WebRequests* poller = nullptr);
    ~AssetUpdate();

    void step();
    State state() const { return state_; }
    bool done() const { return state_ != State::Running; }
    // The asset list has been received and accepted; the files are being fetched.
    bool listAccepted() const { return phase_ == Phase::Files || state_ == State::Ok; }
    const std::string& failure() const { return failure_; }
    // The files fetched (names with ".pkg"), in the order they were started.
    const std::vector<std::string>& fetched() const { return fetched_; }
    std::int64_t bytesDone() const { return bytesDone_; }
    std::int64_t bytesTotal() const { return bytesTotal_; }

    // Whether every file of the folder's committed list that lies in the folder still has the size and
    // digest the list gives (false, logged, at the first that does not, or when the list is damaged).
    static bool storedFilesIntact(const std::filesystem::path& folder);
    // Whether a base address may be used: https, or http to 127.0.0.1, ::1 or localhost.
    static bool isAllowedBase(const std::string& url);

    // The files of a list, in its order.
    static std::vector<File> listedFiles(const AssetList& list);
    // The update decision: the listed files whose copy in the folder is missing or differs from the list
    // in size or digest, in the list's order. It deletes nothing: files go only when an update commits.
    static std::vector<File> staleFiles(const std::filesystem::path& folder, const std::vector<File>& listed);

private:
    struct Transfer {
        File file;
        std::shared_ptr<engine::WebRequest> request;
    };
    enum class Phase { Start, List, Files, Done };

    void start();
    void readList();
    void advanceFiles();
    void accept(const Transfer& t);
    void commit();
    void fail(State state, std::string why);
    std::shared_ptr<engine::WebRequest> fetch(const std::string& name);

    std::filesystem::path folder_, staging_;
    std::string base_;
    std::vector<std::string> keep_;
    engine::WebRequests* poller_;
    Phase phase_ = Phase::Start;
    State state_ = State::Running;
    std::string failure_;
    std::shared_ptr<engine::WebRequest> listRequest_;
    std::vector<File> listed_, waiting_;
    std::vector<Transfer> running_;
    std::vector<std::string> fetched_;
    std::int64_t bytesDone_ = 0, bytesTotal_ = 0;
};

}  // namespace game
