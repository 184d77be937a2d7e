#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound's name, format and length. The headless host decodes only the header: nothing is played.
class AudioClip {
public:
    std::string name;
    int channels = 1;
    int frequency = 44100;  // samples per second and channel
    int samples = 0;        // per channel

    float length() const { return frequency > 0 ? static_cast<float>(samples) / frequency : 0.0f; }

    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    // A RIFF/WAVE file (PCM or float samples). Throws EngineError naming the clip on a bad header.
    static std::shared_ptr<AudioClip> decodeWav(std::string_view bytes, std::string name);
};

}  // namespace engine
