/*
 * Checks the decoding of WAVE data and the playback state of audio sources. A small builder makes
 * silent wave files in memory, and sources play clips of known length while the test clock
 * advances, so positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/EngineError.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// A PCM WAVE file of `frames` frames: 16-bit samples, `channels` channels.
std::string wav(int frames, int channels, int rate) {
    // WAVE numbers are little-endian, so the bytes are split off by shifts, whatever the byte
    // order of the host.
    const auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    };
    const auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
    // The 36 counts the header bytes after the RIFF size field: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header.
    return "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
           u32(rate * channels * 2) + u16(channels * 2) + u16(16) + "data" + u32(data) +
           std::string(data, '\0');
}

}  // namespace

TEST(AudioClipTest, WaveHeaderGivesLengthAndFormat) {
    auto clip = AudioClip::decodeWav(wav(8000, 2, 16000), "boom");
    EXPECT_EQ(clip->name, "boom");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 16000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Cutting at 36 bytes ends the last file right after its format chunk, so it has a valid
    // format but no data chunk.
    for (std::string bad :
         {std::string("RIFF"), std::string("not a wave file at all"), wav(10, 1, 8000).substr(0, 36)})
        EXPECT_THROW(AudioClip::decodeWav(bad, "bad"), EngineError) << bad.size();
}

TEST_F(EngineTest, SourcePlaysForTheClipLengthAndLoops) {
    auto* src = GameObject::Create("s")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("c", 1000, 1, 1000);  // 1 s
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    frame(0.3);
    frame(0.3);
    EXPECT_NEAR(src->time(), 0.6f, 1e-4);
    frame(0.3);
    frame(0.3);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->pitch = 2.0f;
    src->Play();
    frame(0.3);
    frame(0.3);  // 1.2 s of clip at twice the speed
    EXPECT_TRUE(src->isPlaying());
    // The position wraps at the clip's end: 0.6 s x 2 = 1.2 s, less the 1 s length, leaves 0.2 s.
    EXPECT_NEAR(src->time(), 0.2f, 1e-4);
}

TEST_F(EngineTest, PauseKeepsTimeAndStopRewinds) {
    auto* src = GameObject::Create("s")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("c", 1000, 1, 1000);
    src->Play();
    frame(0.25);
    src->Pause();
    frame(0.3);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 1e-4);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);

    src->clip = nullptr;
    src->Play();
    EXPECT_FALSE(src->isPlaying());  // nothing to play
    // A one-shot needs no clip on the source. It lasts 500 / 1000 = 0.5 s, so it is over after 0.6
    // s.
    src->PlayOneShot(AudioClip::Create("shot", 500, 1, 1000));
    EXPECT_EQ(src->oneShotsPlaying(), 1);
    frame(0.3);
    frame(0.3);
    EXPECT_EQ(src->oneShotsPlaying(), 0);
}
