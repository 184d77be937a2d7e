/*
 * Keeps a file of newline-ended lines in which a line counts as stored only once it has been
 * synced to disk. Since open empties the file, earlier contents must be fetched with read first.
 * bytes_ is the length up to the last stored line, and append cuts the file back to it after a
 * failure.
 */
#include "AccountJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/FileText.h"

namespace devserver {
namespace {

// Uses errno, so it has to run before another call can change it.
std::runtime_error failure(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + " (" + std::strerror(errno) + ")");
}

// Syncing the folder makes the entry of a newly created file durable, which syncing the file alone
// does not ensure.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path file = path;
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) {
        const auto error = failure("cannot sync the folder of", path);
        if (dir >= 0) ::close(dir);
        throw error;
    }
    ::close(dir);
}

}  // namespace

AccountJournal::~AccountJournal() {
    if (fd_ >= 0) ::close(fd_);
}

AccountJournal::Contents AccountJournal::read(const std::string& path) {
    Contents contents;
    const std::optional<std::string> read = engine::readFileText(path);
    if (!read) {
        if (std::filesystem::exists(path)) throw failure("cannot read", path);
        return contents;
    }
    const std::string& text = *read;
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        contents.lines.emplace_back(text, from, end - from);
        from = end + 1;
    }
    // Text after the last newline is reported but not returned: "a\nb\nc" gives the lines a and b
    // and a torn tail.
    contents.tornTail = from < text.size();
    return contents;
}

void AccountJournal::open(const std::string& path) {
    path_ = path;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd_ < 0) throw failure("cannot open", path);
    clear();
    syncFolderOf(path);
}

void AccountJournal::append(std::string_view line) {
    // A line an earlier failure could not take back goes first, or it would run into this one.
    if (cutShort_) {
        if (::ftruncate(fd_, static_cast<off_t>(bytes_)) != 0) throw failure("cannot repair", path_);
        cutShort_ = false;
    }
    // The line must not contain a newline itself, or read would return it as two.
    std::string text(line);
    text += '\n';
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done < text.size() || ::fdatasync(fd_) != 0) {
        // The error is built first because ftruncate may change errno. With bytes_ at 100 and 7
        // bytes of a line written, the file goes back to 100.
        const auto error = failure("cannot write", path_);
        // A line cut short would hide the next ones behind it.
        cutShort_ = ::ftruncate(fd_, static_cast<off_t>(bytes_)) != 0;
        throw error;
    }
    bytes_ += text.size();
}

void AccountJournal::clear() {
    if (::ftruncate(fd_, 0) != 0 || ::fdatasync(fd_) != 0) throw failure("cannot empty", path_);
    bytes_ = 0;
    cutShort_ = false;
}

void AccountJournal::remove() {
    if (fd_ < 0) return;
    ::close(fd_);
    // Makes a second remove, and the destructor, do nothing.
    fd_ = -1;
    ::unlink(path_.c_str());
}

}  // namespace devserver
