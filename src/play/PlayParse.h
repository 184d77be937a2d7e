#pragma once
// The step reader shared by the play file's parser and its step fields; the runner's own files only.
#include <boost/json/fwd.hpp>

#include <cstdint>
#include <string>

#include "play/PlayScript.h"

namespace game::play {

// One step of the file as `o` gives it, every field checked; `where` names it in errors. A "repeat"
// comes back with only its action: its steps are read by the caller.
PlayStep readStep(const boost::json::object& o, int line, const std::string& where);

double numberIn(const boost::json::object& o, const char* key, double fallback, const std::string& where);
// A whole number from 0 to `most`; anything else (a fraction, a negative, too large) is refused.
std::uint64_t wholeIn(const boost::json::object& o, const char* key, std::uint64_t most,
                      const std::string& where);

}  // namespace game::play
