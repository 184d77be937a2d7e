#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// An append-only file of changes, one line each, every line on disk before append() returns: the
// account store writes each change here and folds the lines into its snapshot now and then, so that
// a change costs one line and one sync instead of the whole file.
//
// A kill or a power cut during an append leaves at most a last line without its line end; read()
// leaves that out, since its append never returned.
class AccountJournal {
public:
    AccountJournal() = default;
    ~AccountJournal();
    AccountJournal(const AccountJournal&) = delete;
    AccountJournal& operator=(const AccountJournal&) = delete;

    struct Contents {
        std::vector<std::string> lines;  // the whole lines, without their line ends
        bool tornTail = false;           // bytes after the last line end (an append cut short)
    };
    // The lines of the file at `path`; none when it is missing. std::runtime_error when it cannot be read.
    static Contents read(const std::string& path);

    // Opens the file for appending, made readable by the owner only when missing, and emptied: what it
    // held is in the snapshot by now. Its folder is synced, so that the file itself outlives a power cut.
    // std::runtime_error when it cannot be.
    void open(const std::string& path);
    // Adds `line` (no line end in it) and syncs it to disk. On failure the file is cut back to what it
    // was and std::runtime_error says why.
    void append(std::string_view line);
    // Empties the file, once its lines are in the snapshot.
    void clear();
    // Closes the file and removes it, once its lines are in the snapshot.
    void remove();
    std::size_t bytes() const { return bytes_; }

private:
    std::string path_;
    int fd_ = -1;
    std::size_t bytes_ = 0;
    bool cutShort_ = false;  // a failed append left part of its line behind
};

}  // namespace devserver
