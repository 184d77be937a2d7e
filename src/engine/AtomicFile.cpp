/*
 * Replaces a file through a temporary one in the same folder, which keeps the rename within one
 * directory. The order matters: the data is flushed before the rename, so the final name does not
 * come to stand for unwritten data, and the folder is flushed after it.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// write() may take only part of the data or be interrupted by a signal, so the loop resumes at the
// first byte not yet written.
bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view data, unsigned mode, std::string* error) {
    const std::filesystem::path target = path;
    const std::string temp = path + ".tmp";
    auto fail = [&](const char* what) {
        // Built before the unlink, which may change errno.
        if (error) *error = std::string(what) + " (" + std::strerror(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    };
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return fail("cannot create the temporary file");
    // open() applies the umask; the file must end up with exactly the bits asked for.
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the test so that the descriptor is released even when writing failed.
    if (::close(fd) != 0 || !written) return fail("cannot write the temporary file");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // Flushing the folder makes the rename itself last through a crash. The new file is already in
    // place, so a failure here is not reported.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
