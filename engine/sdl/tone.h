#pragma once
// Placeholder sounds for clips that have no file: a short tone per effect, a little tune per
// music clip. Pure functions of the clip path, so every run sounds the same.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::sdl {

uint32_t PathHash(const std::string& path);

// Interleaved stereo 16-bit samples: a ~0.15 s tone whose pitch comes from the path, faded in
// and out so it starts and ends without a click.
std::vector<int16_t> EffectTone(const std::string& path, int rate);

// One sample (mono) of a looping tune of `length` samples: a few soft notes from the path. The
// tune wraps seamlessly at the loop point: frame `length` sounds like frame 0.
class MusicTune {
public:
    MusicTune(const std::string& path, int rate, int64_t length);
    int16_t Sample(int64_t frame) const;
    int64_t length() const { return length_; }

private:
    int rate_;
    int64_t length_;
    int64_t noteLen_;
    std::vector<float> notes_;  // Hz, one per note slot
};

}  // namespace eng::sdl
