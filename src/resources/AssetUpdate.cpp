/*
 * Brings the asset folder in line with a remote asset list, moving through Start, List, Files and
 * Done as step() is called repeatedly; no call waits for a download. The new list is kept under a
 * temporary name and changed files go to a staging folder, where they stay until all have arrived
 * and matched size and digest. commit() then moves the files, deletes unlisted packages and
 * renames the list last. Failures end in fail(), which records the state and reason and clears the
 * temporary files.
 */
#include "resources/AssetUpdate.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include "engine/Debug.h"
#include "engine/Digest.h"
#include "engine/WebRequest.h"
#include "resources/AssetList.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The copy in the folder is the one the list names, byte for byte.
bool sameAsListed(const fs::path& local, std::int64_t size, const std::string& digest) {
    std::error_code ec;
    // The size is compared first, so a file of another length is never hashed. A failed file_size
    // gives -1 after the cast, which no listed size equals, since the parser refuses negative
    // ones.
    return fs::is_regular_file(local, ec) && static_cast<std::int64_t>(fs::file_size(local, ec)) == size &&
           engine::Sha256HexOfFile(local) == digest;
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the result is read, so an error while flushing the last bytes, such as a full
    // disk, is reported as well.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

AssetUpdate::AssetUpdate(fs::path folder, std::string assetsUrl, std::vector<std::string> keep,
                         engine::WebRequests* poller)
    : folder_(std::move(folder)),
      staging_(folder_ / ".staging"),
      base_(std::move(assetsUrl)),
      keep_(std::move(keep)),
      poller_(poller) {}

AssetUpdate::~AssetUpdate() {
    // An update dropped midway may still have requests running. Its staged files stay on disk
    // until the next start() removes them.
    if (listRequest_) listRequest_->release();
    for (auto& t : running_) t.request->release();
}

bool AssetUpdate::storedFilesIntact(const fs::path& folder) {
    std::ifstream in(folder / kAssetList, std::ios::binary);
    if (!in) return true;  // nothing stored yet: the shipped files serve
    std::optional<AssetList> list;
    try {
        list = AssetList::Parse(std::string((std::istreambuf_iterator<char>(in)), {}));
    } catch (const std::exception& e) {
        engine::Debug::LogError("[Loader Update] the stored asset list is damaged: " + std::string(e.what()));
        return false;
    }
    for (const auto& e : list->entries()) {
        const fs::path local = folder / e.fileName();
        std::error_code ec;
        // A missing file does not count as damage, only one that is present and differs.
        if (!fs::exists(local, ec) || sameAsListed(local, e.rb, e.c)) continue;
        engine::Debug::LogError("[Loader Update] the stored " + e.fileName() +
                                " no longer matches the asset list; it is fetched again");
        return false;
    }
    return true;
}

std::vector<AssetUpdate::File> AssetUpdate::listedFiles(const AssetList& list) {
    std::vector<File> files;
    for (const auto& e : list.entries()) files.push_back({e.fileName(), e.c, e.rb});
    return files;
}

std::vector<AssetUpdate::File> AssetUpdate::staleFiles(const fs::path& folder,
                                                       const std::vector<File>& listed) {
    std::vector<File> stale;
    // Here a missing file does count, since sameAsListed is false without one. The order of the
    // list is kept and becomes the download order.
    for (const auto& file : listed)
        if (!sameAsListed(folder / file.name, file.size, file.digest)) stale.push_back(file);
    return stale;
}

bool AssetUpdate::isAllowedBase(const std::string& url) {
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
    if (url.rfind("https://", 0) == 0) return true;
    if (url.rfind("http://", 0) != 0) return false;
    const std::string rest = url.substr(7);
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::string h = host;
        if (rest.compare(0, h.size(), h) == 0 &&
            (rest.size() == h.size() || rest[h.size()] == ':' || rest[h.size()] == '/'))
            return true;
    }
    return false;
}

std::shared_ptr<engine::WebRequest> AssetUpdate::fetch(const std::string& name) {
    // The two parts are joined without a separator, so the base has to end with its own slash.
    auto request = engine::WebRequest::Get(base_ + name);
    if (poller_)
        request->send(*poller_);
    else
        request->send();
    return request;
}

// Ends the update for good, as step() does nothing in Done. It also empties running_, so callers
// must return at once and not go on looping over the transfers. Errors during the cleanup are
// ignored, which keeps the first reason as the one reported.
void AssetUpdate::fail(State state, std::string why) {
    state_ = state;
    failure_ = std::move(why);
    phase_ = Phase::Done;
    engine::Debug::LogFailure("[Loader Update] " + failure_);
    for (auto& t : running_) t.request->release();
    running_.clear();
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
    fs::remove(folder_ / (std::string(kAssetList) + ".tmp"), ignored);
}

void AssetUpdate::step() {
    switch (phase_) {
        case Phase::Start:
            start();
            break;
        case Phase::List:
            readList();
            break;
        case Phase::Files:
            advanceFiles();
            break;
        case Phase::Done:
            break;
    }
}

void AssetUpdate::start() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // A list or staged files left by an interrupted update are dropped.
    fs::remove(folder_ / (std::string(kAssetList) + ".tmp"), ec);
    fs::remove_all(staging_, ec);
    // Checked before the first request goes out, so a refused base causes no network traffic.
    if (!isAllowedBase(base_))
        return fail(State::ListFailed, "refused asset host (https only, http on loopback): " + base_);
    listRequest_ = fetch(kAssetList);
    phase_ = Phase::List;
}

void AssetUpdate::readList() {
    if (!listRequest_->isDone()) return;
    // Moving the request out leaves the member null, so the destructor does not release a finished
    // request.
    auto request = std::move(listRequest_);
    const std::string url = request->url();
    if (request->isError())
        return fail(State::ListFailed,
                    fmt::format("{} download failed: {} ({})", kAssetList, request->error(), url));
    try {
        listed_ = listedFiles(AssetList::Parse(request->text()));
    } catch (const std::exception& e) {
        return fail(State::ListFailed, fmt::format("{} refused: {} ({})", kAssetList, e.what(), url));
    }
    if (std::none_of(listed_.begin(), listed_.end(), [](const File& f) { return f.name == "manifests.pkg"; }))
        return fail(State::ManifestMissing, fmt::format("{} names no manifests ({})", kAssetList, url));
    // Stored under the temporary name, so the list in use stays unchanged while files are still
    // arriving.
    if (!writeFile(folder_ / (std::string(kAssetList) + ".tmp"), request->text()))
        return fail(State::DiskFailed, "the asset list cannot be written");

    // If one of three listed files matches, one differs and one is missing, two are queued and
    // bytesTotal_ grows by the sizes of those two.
    waiting_ = staleFiles(folder_, listed_);
    for (const auto& file : waiting_) {
        engine::Debug::Log("update: " + file.name);
        bytesTotal_ += file.size;
    }
    engine::Debug::Log(fmt::format("[Loader Update] need update count: {0}", waiting_.size()));
    fs::create_directories(staging_);
    // Even with nothing to fetch the next step still reaches commit(), which deletes unlisted
    // packages and puts the new list in place.
    phase_ = Phase::Files;
}

void AssetUpdate::advanceFiles() {
    for (std::size_t i = 0; i < running_.size();) {
        if (!running_[i].request->isDone()) {
            ++i;
            continue;
        }
        // Taken out of running_ before its result is judged, so a failure releases just the other
        // transfers. The index stays, because the next transfer has moved into this slot.
        const Transfer t = std::move(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        const std::string& body = t.request->text();
        if (t.request->isError())
            return fail(State::FileFailed, fmt::format("{} download failed: {} ({})", t.file.name,
                                                       t.request->error(), t.request->url()));
        if (static_cast<std::int64_t>(body.size()) != t.file.size || engine::Sha256Hex(body) != t.file.digest)
            return fail(State::FileFailed,
                        fmt::format("{} refused: its size or digest differs from the asset list ({})",
                                    t.file.name, t.request->url()));
        // Written once size and digest have matched, and to the staging folder, so the file in use
        // is not touched yet.
        if (!writeFile(staging_ / t.file.name, body))
            return fail(State::DiskFailed, t.file.name + " cannot be written");
        bytesDone_ += t.file.size;
        engine::Debug::Log(fmt::format("[Loader Update] {} {}/{}", t.file.name, bytesDone_, bytesTotal_));
    }
    // The update's pace: one new transfer a frame, at most kMaxInFlight at once.
    if (!waiting_.empty() && running_.size() < kMaxInFlight) {
        // Copied, because erasing the front element would leave a reference to it dangling.
        File file = waiting_.front();
        waiting_.erase(waiting_.begin());
        // Remembers which names commit() has to move out of the staging folder.
        fetched_.push_back(file.name);
        running_.push_back({file, fetch(file.name)});
    }
    if (waiting_.empty() && running_.empty()) commit();
}

void AssetUpdate::commit() {
    std::error_code ec;
    for (const auto& name : fetched_) {
        // Replaces the old file of that name. If a later move fails, the files already moved stay;
        // the next update finds that they match and does not fetch them again.
        fs::rename(staging_ / name, folder_ / name, ec);
        if (ec)
            return fail(State::DiskFailed, name + " cannot be moved into the asset folder: " + ec.message());
    }
    fs::remove_all(staging_, ec);
    // The list carries the package suffix itself, so without its name here the sweep below would
    // delete the current one.
    std::set<std::string> needed{kAssetList};
    for (const auto& f : listed_) needed.insert(f.name);
    for (const auto& k : keep_) needed.insert(k);
    for (const auto& item : fs::directory_iterator(folder_, ec)) {
        const std::string name = item.path().filename().string();
        // The length test comes before the comparison because size() - 4 would wrap around for
        // shorter names. An unlisted "old.pkg" is deleted, while "notes.txt" and subfolders stay.
        if (!item.is_regular_file() || needed.count(name) || name.size() < 4 ||
            name.compare(name.size() - 4, 4, kSuffix) != 0)
            continue;
        engine::Debug::Log(fmt::format("[del bundle] {0}, path = {1} ", name, item.path().string()));
        fs::remove(item.path(), ec);
    }
    // Comes last, so the old list remains in force until the files of the new one are in place.
    fs::rename(folder_ / (std::string(kAssetList) + ".tmp"), folder_ / kAssetList, ec);
    if (ec) return fail(State::DiskFailed, "the asset list cannot be committed: " + ec.message());
    state_ = State::Ok;
    phase_ = Phase::Done;
}

}  // namespace game
