#pragma once
// The audio model: sources and clips. The back end plays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/live_list.h"
#include "engine/core/object.h"

namespace eng {

namespace backend {
struct AudioAccess;
}

struct AudioClip {
    std::string path;
    int frequency = 44100;
    int samples = 22050;  // length in samples
    float length() const { return static_cast<float>(samples) / static_cast<float>(frequency); }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const { return playing_; }
    // Playback position of the looping source in samples; the back end advances it.
    int timeSamples() const { return timeSamples_; }
    void SetTimeSamples(int s);
    void PlayOneShot(AudioClipPtr c, float volumeScale = 1);

    int playCount() const { return playCount_; }  // Play() calls so far
    int oneShotCount() const { return oneShotCount_; }
    struct OneShot {
        AudioClipPtr clip;
        float volume;
    };
    void Awake() override;
    AudioSource();
    AudioSource(const AudioSource& o);  // the settings: a copy is not playing
    ~AudioSource() override;

private:
    // The back end takes the sound through engine/core/backend_io.h.
    friend struct backend::AudioAccess;
    std::vector<OneShot> TakeOneShots();
    void AdvanceSamples(int n);
    static const std::vector<AudioSource*>& All();
    bool playing_ = false;
    int timeSamples_ = 0;
    int playCount_ = 0;
    int oneShotCount_ = 0;
    std::vector<OneShot> pending_;
    static constexpr size_t kMaxPending = 64;
    ListSlot listed_;
};

}  // namespace eng
