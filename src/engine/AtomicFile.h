#pragma once
#include <string>
#include <string_view>

namespace engine {

// Writes `data` to `path` so that a crash leaves either the old file or the new one, never half of
// it: a temporary file beside it, flushed to disk, then renamed over the old one. The file gets the
// permission bits `mode` (owner-only by default). Creates the parent folder. On failure the old file
// is untouched, the temporary file is gone, and `error` (when given) says what failed.
bool writeFileAtomically(const std::string& path, std::string_view data, unsigned mode = 0600,
                         std::string* error = nullptr);

}  // namespace engine
