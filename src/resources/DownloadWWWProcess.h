#pragma once

namespace game {

// One download that counts in the loader's progress.
struct DownloadWWWProcess {
    float blockSize = 0;  // its share of the whole progress
    float totalSize = 0;  // megabytes, 0 when not given
    float progress = 0;   // 0 to 1; 1 once the request has ended
    bool isDone = false;
};

}  // namespace game
