/*
 * Checks playback first on a backend with virtual time, then on the SDL mixer. Sources play
 * through whichever backend is installed, so the fixture swaps in the null one and puts the former
 * one back afterwards. On the null backend sound follows the host's frames, so ends can be checked
 * to within a frame; the mixer follows the wall clock, so its test can do no more than wait. The
 * remaining tests cover files that give silent clips and the sound device, which lives and dies
 * with its runtime.
 */
#include "core/log/EngineConsole.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundDevice.h"
#include "support/TempFiles.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace Corvane::Engine {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds, int frequency = 8000) {
    // Rounded, not cut, so a product that lands just below a whole number does not lose a frame.
    // 1.5 s at 8000 Hz is 12000 frames.
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(frequency)));
    auto clip = AudioClip::Create("tone", frames, 1, frequency);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<std::size_t>(i)] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
    }
    clip->SetData(samples, 0);
    return clip;
}

// A host on the null backend; frames of 0.05 s of real (virtual) time.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // Install hands back the backend it replaces, and the destructor needs it.
        previous = AudioBackend::Install(std::make_unique<NullAudioBackend>());
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    ~AudioTest() override {
        // The speaker goes while the backend it played on is still installed.
        Object::DestroyImmediate(source->gameObject());
        AudioBackend::Install(std::move(previous));
        AudioListener::SetVolume(1);
    }
    // Steps until `seconds` of real time have passed since the start.
    void RunTo(double seconds) {
        // The target counts from the host's start, not from the call: RunTo(0.75) after
        // RunTo(0.45) steps 0.3 s. The small tolerance keeps a sum that falls a hair short from
        // costing an extra frame.
        while (host.realtimeSinceStartup() + 1e-6 < seconds) {
            host.Step(0.05f);
        }
    }
    Gamehost host;
    std::unique_ptr<IAudioBackend> previous;
    AudioSource* source;
};

TEST_F(AudioTest, AClipPlaysForItsLengthOverItsPitch) {
    struct Case {
        const char* name;
        float pitch;
        float delay;
        double ends; // seconds after the start of the run
    };
    // The end is the delay plus the length over the pitch: 1.5 / 2 = 0.75, 1.5 / 0.5 = 3, 0.5 +
    // 1.5 = 2.
    const Case cases[] = {
        {"pitch 1", 1, 0, 1.5},
        {"pitch 2", 2, 0, 0.75},
        {"pitch 0.5", 0.5f, 0, 3.0},
        {"delayed by 0.5", 1, 0.5f, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gamehost own; // a fresh clock from 0
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(Tone(1.5f));
        s->SetPitch(c.pitch);
        c.delay > 0 ? s->PlayDelayed(c.delay) : s->Play();
        // Stops one frame before the end. The step of 0.1 after it then passes the end by 0.05, so
        // the end is pinned from both sides: at pitch 2, playing at 0.70 and silent at 0.80.
        while (own.realtimeSinceStartup() + 1e-6 < c.ends - 0.05) {
            EXPECT_TRUE(s->isPlaying()) << "at " << own.realtimeSinceStartup();
            own.Step(0.05f);
        }
        EXPECT_TRUE(s->isPlaying());
        own.Step(0.1f);
        EXPECT_FALSE(s->isPlaying()) << "at " << own.realtimeSinceStartup();
        // A clip that ran out goes back to its start.
        EXPECT_EQ(s->time(), 0);
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioTest, ADelayedPlayKeepsTimeAtZeroUntilItStarts) {
    source->SetClip(Tone(1.5f));
    source->PlayDelayed(0.5f);
    RunTo(0.45);
    EXPECT_TRUE(source->isPlaying()) << "waiting counts as playing";
    EXPECT_EQ(source->time(), 0);
    RunTo(0.75);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
}

TEST_F(AudioTest, ALoopedClipNeverStopsUntilStopped) {
    source->SetClip(Tone(0.4f));
    source->SetLoop(true);
    source->Play();
    RunTo(10.1);
    EXPECT_TRUE(source->isPlaying());
    // 25 turns of 0.4 s make 10 s, which leaves 0.1 of the 10.1.
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f) << "time wraps round the clip";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseKeepsThePlaceAndOneShotsLayerUntilStop) {
    source->SetClip(Tone(1.0f));
    source->Play();
    RunTo(0.5);
    source->Pause();
    RunTo(2.0);
    // A paused source still counts as playing, and the 1.5 s of pause do not move its time.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->UnPause();
    RunTo(2.3);
    // 0.5 before the pause and 0.3 after it.
    EXPECT_NEAR(source->time(), 0.8f, 1e-3f);
    source->PlayOneShot(Tone(5.0f), 0.5f);
    // The clip had 0.2 s left at 2.3, so by 3.0 the one-shot sounds alone. The time follows the
    // clip and not the one-shot, and so reads 0.
    RunTo(3.0);
    EXPECT_TRUE(source->isPlaying()) << "the clip ended, the one-shot plays on";
    EXPECT_EQ(source->time(), 0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PitchAndVolumeAreHeldToTheirRanges) {
    for (float bad : {0.0f, -2.0f}) {
        source->SetPitch(bad);
        // Zero and negative pitches become the least pitch, so the length over the pitch stays
        // finite.
        EXPECT_FLOAT_EQ(source->pitch(), AudioSource::MinPitch);
    }
    source->SetPitch(50);
    EXPECT_FLOAT_EQ(source->pitch(), AudioSource::MaxPitch);
    source->SetVolume(-1);
    EXPECT_EQ(source->volume(), 0);
    source->SetVolume(7);
    EXPECT_EQ(source->volume(), 1);
    source->SetPitch(0);
    source->SetClip(Tone(0.01f));
    source->Play();
    RunTo(0.5);
    EXPECT_TRUE(source->isPlaying()) << "at the least pitch a 0.01 s clip lasts a second";
    RunTo(1.05);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AMissingOrCorruptFileGivesASilentClipAndOneError) {
    // SDL's silent driver, over the test main's "no device".
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Tests::TempDirectory dir;
    // The length is given because the text holds zero bytes: without it the view would end after
    // five bytes.
    const auto corrupt = dir.Write("broken.wav", std::string_view("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
    const std::vector<std::string> paths{(dir / "missing.ogg").string(), corrupt.string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::vector<std::string> errors;
        auto old = Log::EngineConsole::SetSink([&errors](Log::ConsoleLevel level, const std::string& text) {
            if (level == Log::ConsoleLevel::Error) {
                errors.push_back(text);
            }
        });
        auto clip = AudioClip::Load(path);
        // Put back before the first assertion, since a failing ASSERT leaves the function and the
        // sink would go on writing to a vector that is gone.
        Log::EngineConsole::SetSink(std::move(old));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->length(), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        source->SetClip(clip);
        source->Play();
        // A clip without length does not start.
        EXPECT_FALSE(source->isPlaying());
    }
}

// A 16-bit mono WAV file of `frames` samples of a tone.
std::string WavBytes(int frames, int frequency) {
    std::string out;
    // WAV numbers are stored low byte first: 4410, which is 0x113A, becomes 3A 11 00 00.
    const auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    const auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataSize = static_cast<std::uint32_t>(frames * 2);
    out += "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. 2205 frames give 36 + 4410 = 4446.
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(static_cast<std::uint32_t>(frequency));
    // Bytes per second: one channel of two bytes a sample.
    u32(static_cast<std::uint32_t>(frequency * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(dataSize);
    for (int i = 0; i < frames; ++i) {
        // Goes through the signed type first, because converting a negative floating-point value
        // straight to an unsigned type is undefined.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.2))));
    }
    return out;
}

// A sound that is a FIFO or a folder is a silent clip at once: SDL would
// have waited on the FIFO for good.
TEST_F(AudioTest, ASoundThatIsNoRegularFileIsSilent) {
    Tests::TempDirectory dir;
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.wav").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.Path() / "folder.wav");
    for (const char* name : {"fifo.wav", "folder.wav"}) {
        auto clip = AudioClip::Load((dir.Path() / name).string());
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->samples(), 0) << name;
    }
}

TEST_F(AudioTest, TheMixerPlaysAGeneratedWavAndReportsItsEnd) {
    // SDL's silent driver, over the test main's "no device".
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Tests::TempDirectory dir;
    const auto path = dir.Write("beep.wav", WavBytes(2205, 22050)); // 0.1 s
    auto mixer = MixerAudioBackend::Open();
    ASSERT_TRUE(mixer) << mixer.Error().message;
    // Replaces the null backend for the rest of the test. The fixture still holds the backend from
    // before it, so the destructor restores that one.
    AudioBackend::Install(std::move(mixer).Value());
    auto clip = AudioClip::Load(path.string());
    EXPECT_NEAR(clip->length(), 0.1f, 0.01f);
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The device plays in real time: frames run until it is done, with a
    // generous limit for a loaded machine.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source->isPlaying() && std::chrono::steady_clock::now() < limit) {
        host.Step(0.01f);
        std::this_thread::yield();
    }
    EXPECT_FALSE(source->isPlaying());
}

// The device is the runtime's: what one runtime learnt of it (kept closed
// offscreen, opened) is not the next one's, and it closes when its runtime
// and the mixer playing on it have ended.
TEST(SoundDevice, EachRuntimeOpensAndClosesItsOwn) {
    // SDL's silent driver, over the test main's "no device".
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        const Core::InstalledRuntime offscreen;
        SoundDevice::KeepClosed();
        const auto opened = SoundDevice::Open();
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.Error().message, "no sound device: offscreen");
    }
    {
        const Core::InstalledRuntime windowed;
        // The earlier runtime's KeepClosed must not carry over, or the Open below would fail.
        EXPECT_FALSE(SoundDevice::IsOpen());
        // Declared after the runtime, so the mixer is destroyed first and the device can close
        // with the runtime.
        auto mixer = MixerAudioBackend::Open();
        ASSERT_TRUE(mixer) << mixer.Error().message;
        EXPECT_TRUE(SoundDevice::IsOpen());
    }
    const Core::InstalledRuntime next;
    EXPECT_FALSE(SoundDevice::IsOpen());
    const auto again = SoundDevice::Open();
    ASSERT_TRUE(again) << again.Error().message;
    EXPECT_TRUE(SoundDevice::IsOpen());
}

} // namespace
} // namespace Corvane::Engine
