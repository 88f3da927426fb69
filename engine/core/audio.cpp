#include "engine/core/audio.h"

#include <algorithm>

#include "engine/core/backend_io.h"

namespace eng {

// Without a clip the call is counted but nothing plays. The position is kept, so playing after
// Pause resumes, while Stop rewinds.
void AudioSource::Play() {
    playing_ = clip != nullptr;
    ++playCount_;
}
void AudioSource::Stop() {
    playing_ = false;
    timeSamples_ = 0;
}
void AudioSource::Pause() { playing_ = false; }

void AudioSource::SetTimeSamples(int s) {
    const int len = clip ? clip->samples : 0;
    timeSamples_ = len > 0 ? std::clamp(s, 0, len - 1) : 0;
}

void AudioSource::PlayOneShot(AudioClipPtr c, float volumeScale) {
    if (!c) return;
    ++oneShotCount_;
    // The back end drains these every frame; the cap only matters when nothing listens (headless).
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back({std::move(c), volumeScale});
}

std::vector<AudioSource::OneShot> AudioSource::TakeOneShots() {
    auto out = std::move(pending_);
    pending_.clear();
    return out;
}

// The sum is widened so it can't overflow an int. With 22050 samples, 22000 + 100 loops round to
// 50; without loop it stops and rewinds to 0.
void AudioSource::AdvanceSamples(int n) {
    if (!playing_ || !clip || clip->samples <= 0) return;
    long long next = static_cast<long long>(timeSamples_) + n;
    if (loop) timeSamples_ = static_cast<int>(next % clip->samples);
    else if (next >= clip->samples) Stop();
    else timeSamples_ = static_cast<int>(next);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

namespace {
LiveList<AudioSource>& Sources() {
    static LiveList<AudioSource> v;
    return v;
}
}  // namespace
AudioSource::AudioSource() { Sources().Add(this, listed_); }
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable(o), clip(o.clip), loop(o.loop), volume(o.volume), mute(o.mute), playOnAwake(o.playOnAwake) {
    Sources().Add(this, listed_);
}
AudioSource::~AudioSource() { Sources().Remove(this, listed_); }
const std::vector<AudioSource*>& AudioSource::All() { return Sources().All(); }

namespace backend {
struct AudioAccess {
    static std::vector<AudioSource::OneShot> Take(AudioSource& s) { return s.TakeOneShots(); }
    static void Advance(AudioSource& s, int n) { s.AdvanceSamples(n); }
    static const std::vector<AudioSource*>& All() { return AudioSource::All(); }
};
const std::vector<AudioSource*>& AudioSources() { return AudioAccess::All(); }
std::vector<AudioSource::OneShot> TakeOneShots(AudioSource& s) { return AudioAccess::Take(s); }
void AdvanceSamples(AudioSource& s, int n) { AudioAccess::Advance(s, n); }
}  // namespace backend

}  // namespace eng
