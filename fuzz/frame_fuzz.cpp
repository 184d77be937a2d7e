// Any bytes are a frame a client sent the dev server: two bytes of command, one of flags, the body.
// The decoder must read it or refuse it as malformed, never crash.
#include <string_view>

#include "FrameCodec.h"
#include "FuzzTarget.h"
#include "base/Errors.h"

FUZZ_TARGET(frame) {
    if (size < 3) return 0;
    const auto cmd = static_cast<devserver::Commands>(data[0] | (data[1] << 8));
    const std::string_view payload(reinterpret_cast<const char*>(data) + 3, size - 3);
    try {
        const auto frame = devserver::FrameCodec::decode(cmd, payload, data[2] & 1);
        if (frame.hasEnvelope) (void)devserver::FrameCodec::responseWithCode(cmd, frame.seq, 1);
    } catch (const game::GameError&) {
    }
    return 0;
}
