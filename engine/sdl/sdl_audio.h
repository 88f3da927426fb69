#pragma once
// Sound through SDL2_mixer. The looping music source streams through the mixer's music hook
// from a buffer or a generated tune, so its position is exact and can be read and set; other
// sources and one-shots play as chunks on free channels, overlapping. Clips without a file under
// the assets folder get a generated placeholder. Without an audio device everything stays
// silent and the sources' positions follow the frame time.
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/sdl/tone.h"

namespace eng::sdl {

// While it lives, the ALSA library's own messages are dropped instead of printed on stderr.
// Opening the device probes configurations that do not exist on a machine without a sound card,
// and ALSA reports each failed step on the terminal; the reason the device did not open still
// comes back through SDL's error. Does nothing where the game is built without ALSA.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

class AudioSystem {
public:
    AudioSystem() = default;
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // False (logged) when there is no device: then Update only moves the sources along.
    bool Init(const std::filesystem::path& assets);
    bool open() const { return open_; }
    // After each frame: starts what the sources asked for and moves their positions on.
    void Update(float dt);

private:
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> pcm;  // owns the samples of a generated chunk
    };
    struct Music {
        std::vector<int16_t> pcm;  // interleaved stereo at the device rate; empty: the tune
        std::unique_ptr<MusicTune> tune;
        int64_t frames = 1;
    };
    struct Track {
        int playCount = 0;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    std::shared_ptr<Music> MusicFor(const AudioClip& clip);
    std::filesystem::path FileFor(const std::string& path) const;
    void UpdateMusic(float dt);
    static void Hook(void* self, Uint8* stream, int len);

    bool open_ = false;
    int rate_ = 44100;
    std::filesystem::path assets_;
    std::map<std::string, Chunk> chunks_;
    std::map<const AudioSource*, Track> tracks_;

    // Music: what the hook plays. The mutex guards the fields below it.
    std::mutex m_;
    std::shared_ptr<Music> music_;
    int64_t pos_ = 0;  // frames into music_
    bool playing_ = false;
    float volume_ = 1;

    // Main-thread view of the music source.
    const AudioSource* source_ = nullptr;
    AudioClipPtr sourceClip_;
    int lastSet_ = -1;
};

}  // namespace eng::sdl
