// ALSA's messages while the audio device is opened, and after.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/sdl_audio.h"

#ifdef STALL_ALSA
#include <alsa/asoundlib.h>

namespace {

// A device name no configuration has: ALSA says so on stderr.
std::string OpenMissingDevice() {
    testing::internal::CaptureStderr();
    snd_pcm_t* pcm = nullptr;
    const int r = snd_pcm_open(&pcm, "stall_no_such_device", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (r == 0) snd_pcm_close(pcm);
    EXPECT_LT(r, 0);
    return testing::internal::GetCapturedStderr();
}

TEST(QuietAlsaTest, KeepsAlsaOffTheTerminalOnlyWhileItLasts) {
    {
        eng::sdl::QuietAlsa quiet;
        EXPECT_EQ(OpenMissingDevice(), "");
    }
    // Afterwards ALSA reports its errors as it always does.
    EXPECT_NE(OpenMissingDevice().find("stall_no_such_device"), std::string::npos);
}

}  // namespace
#endif
