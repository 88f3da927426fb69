/*
 * Synthesizes sine tones whose pitches derive from a hash of the clip path. EffectTone renders a
 * whole stereo buffer at once, while MusicTune picks its notes in the constructor and Sample
 * computes a frame on demand. Sample changes no state, so frames may be requested in any order.
 */
#include "engine/sdl/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::sdl {

namespace {
constexpr float kEffectAmp = 0.12f * 32767.f;  // quiet: placeholders must not startle
constexpr float kMusicAmp = 0.05f * 32767.f;
constexpr float kFade = 0.012f;  // seconds
}  // namespace

// 32-bit FNV-1a; the multiplication wraps by design. Reading bytes as unsigned char keeps values
// above 127 from being sign-extended, which would change the hash.
uint32_t PathHash(const std::string& path) {
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    return h;
}

std::vector<int16_t> EffectTone(const std::string& path, int rate) {
    rate = std::max(rate, 1000);
    const uint32_t h = PathHash(path);
    // Two octaves of distinct pitches, 330 Hz to 1320 Hz.
    const float freq = 330.f * std::exp2(static_cast<float>(h % 997u) / 997.f * 2.f);
    // At 44100 Hz this gives 6615 frames, or 13230 interleaved values, with fades of 529 frames.
    const int n = rate * 15 / 100;
    const int fade = std::max(1, static_cast<int>(kFade * static_cast<float>(rate)));
    std::vector<int16_t> out(static_cast<size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float env = 1;
        if (i < fade) env = static_cast<float>(i) / static_cast<float>(fade);
        else if (i >= n - fade) env = static_cast<float>(n - 1 - i) / static_cast<float>(fade);
        env *= 1.f - 0.5f * static_cast<float>(i) / static_cast<float>(n);  // a little decay
        const float v = std::sin(2 * std::numbers::pi_v<float> * freq * t) * env * kEffectAmp;
        const auto s = static_cast<int16_t>(std::lround(v));
        out[static_cast<size_t>(i) * 2] = s;
        out[static_cast<size_t>(i) * 2 + 1] = s;
    }
    return out;
}

MusicTune::MusicTune(const std::string& path, int rate, int64_t length)
    : rate_(std::max(rate, 1000)), length_(std::max<int64_t>(length, 1)) {
    // Notes of a pentatonic scale; the tune length is split into whole notes of ~0.3 s.
    static const float kScale[] = {261.63f, 293.66f, 329.63f, 392.00f, 440.00f, 523.25f};
    // At 44100 Hz a note is nominally 13230 frames, so a length of 100000 gives 7 slots of 14285,
    // and the last one takes 14290. Clips shorter than one note get a single slot; the cap of 4096
    // makes notes longer in very long clips.
    int64_t slots = std::max<int64_t>(1, length_ / (rate_ * 3 / 10));
    slots = std::min<int64_t>(slots, 4096);
    noteLen_ = std::max<int64_t>(1, length_ / slots);
    uint32_t h = PathHash(path);
    const int phrase = 8;
    std::vector<float> motif;
    for (int i = 0; i < phrase; ++i) {
        h = h * 1664525u + 1013904223u;
        // The high bits are used because the low bits of such a generator repeat after short
        // cycles.
        motif.push_back(kScale[(h >> 16) % 6]);
    }
    for (int64_t i = 0; i < slots; ++i) notes_.push_back(motif[static_cast<size_t>(i % phrase)]);
}

int16_t MusicTune::Sample(int64_t frame) const {
    frame %= length_;
    // The remainder of a negative frame is negative, so frame -1 becomes length_ - 1.
    if (frame < 0) frame += length_;
    // Frames left over by the division would index past the last note: 99999 / 14285 is 7, clamped
    // to slot 6.
    const int64_t slot = std::min<int64_t>(frame / noteLen_, static_cast<int64_t>(notes_.size()) - 1);
    const int64_t inNote = frame - slot * noteLen_;
    // The last slot takes the remainder, so it may be a little longer.
    const int64_t len = slot == static_cast<int64_t>(notes_.size()) - 1 ? length_ - slot * noteLen_ : noteLen_;
    const float t = static_cast<float>(inNote) / static_cast<float>(rate_);
    const float pos = static_cast<float>(inNote) / static_cast<float>(len);
    const float fade = kFade * static_cast<float>(rate_);
    // Every note starts at zero and ends close to it, which hides the phase restart between notes
    // and at the loop point.
    float env = std::min({1.f, static_cast<float>(inNote) / fade, static_cast<float>(len - inNote) / fade});
    env *= 1.f - 0.6f * pos;
    const float v = std::sin(2 * std::numbers::pi_v<float> * notes_[static_cast<size_t>(slot)] * t) * env * kMusicAmp;
    return static_cast<int16_t>(std::lround(v));
}

}  // namespace eng::sdl
