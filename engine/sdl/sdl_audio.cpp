/*
 * Plays the game's audio sources through SDL_mixer. One-shots and plain non-looping sources run on
 * mixer channels, while one looping source becomes the music, which Hook writes on the audio
 * thread. Update, called with each frame's time, first lets UpdateMusic pass the music's state to
 * Hook under m_, then starts and stops the channels. If Init fails, open_ stays false and Update
 * still moves the sources' sample positions on, so the game sees its clips progress in silence.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/backend_io.h"
#include "engine/core/log.h"

#ifdef STALL_ALSA
#include <alsa/asoundlib.h>
#endif

namespace eng::sdl {

namespace {
// With all of them busy, Mix_PlayChannel returns -1 and the new sound is dropped.
constexpr int kChannels = 32;
int Vol(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

#ifdef STALL_ALSA
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif
}  // namespace

#ifdef STALL_ALSA
QuietAlsa::QuietAlsa() { snd_lib_error_set_handler(&DropAlsaMessage); }
// A null handler is ALSA's own again: later errors, once the device runs, are printed as usual.
QuietAlsa::~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
#else
QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;
#endif

// The hook goes first, because the audio thread reads this object through it. Channels are halted
// before their chunks are freed. For a generated sound Mix_FreeChunk leaves the samples alone;
// they belong to the vector kept beside the chunk.
AudioSystem::~AudioSystem() {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each failure undoes the steps that had worked, so the destructor has nothing to close when open_
// is false.
bool AudioSystem::Init(const std::filesystem::path& assets) {
    assets_ = assets;
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("SDL: no audio, running silent: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Exactly this format, so the music hook and the generated sounds need no conversion.
    if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log(std::string("SDL: no audio device, running silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_HookMusic(&AudioSystem::Hook, this);
    open_ = true;
    return true;
}

// An empty result means there is no file to load, and the callers then generate the sound. With
// both files present, .ogg wins.
std::filesystem::path AudioSystem::FileFor(const std::string& path) const {
    if (path.empty() || path.find("..") != std::string::npos) return {};
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path p = assets_ / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// Chunks stay cached by path until the destructor, so the pointers kept in tracks_ remain valid. A
// file that fails to load is replaced by a tone, which is cached too, so the failure is logged
// once per path.
Mix_Chunk* AudioSystem::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second.chunk;
    Chunk c;
    if (auto file = FileFor(clip.path); !file.empty()) {
        c.chunk = Mix_LoadWAV(file.c_str());
        if (!c.chunk) Log("SDL: cannot load sound " + file.string() + ": " + Mix_GetError());
    }
    if (!c.chunk) {
        c.pcm = EffectTone(clip.path, rate_);
        // Mix_QuickLoad_RAW doesn't copy: the chunk points into c.pcm, which must live as long as
        // it does.
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                    static_cast<Uint32>(c.pcm.size() * sizeof(int16_t)));
    }
    // The vector's buffer does not move when the Chunk is moved into the map.
    return chunks_.emplace(clip.path, std::move(c)).first->second.chunk;
}

std::shared_ptr<AudioSystem::Music> AudioSystem::MusicFor(const AudioClip& clip) {
    auto m = std::make_shared<Music>();
    if (auto file = FileFor(clip.path); !file.empty()) {
        if (Mix_Chunk* ch = Mix_LoadWAV(file.c_str())) {
            const size_t n = ch->alen / sizeof(int16_t);
            m->pcm.assign(reinterpret_cast<int16_t*>(ch->abuf), reinterpret_cast<int16_t*>(ch->abuf) + n);
            Mix_FreeChunk(ch);
            m->frames = static_cast<int64_t>(m->pcm.size() / 2);
        } else {
            Log("SDL: cannot load music " + file.string() + ": " + Mix_GetError());
        }
    }
    if (m->pcm.empty()) {
        // The tune lasts as long as the clip says: 22050 samples at 22050 Hz become 44100 frames
        // if rate_ is 44100. At least one frame is kept, because positions are taken modulo this
        // count.
        const int64_t frames =
            std::max<int64_t>(1, static_cast<int64_t>(clip.samples) * rate_ / std::max(1, clip.frequency));
        m->tune = std::make_unique<MusicTune>(clip.path, rate_, frames);
        m->frames = frames;
    }
    if (m->frames <= 0) m->frames = 1;
    return m;
}

// Runs on the audio thread. The buffer is cleared first, so the early return gives silence. The
// lock is held for the whole fill, so a music swap or a seek falls between two buffers.
void AudioSystem::Hook(void* self, Uint8* stream, int len) {
    auto* a = static_cast<AudioSystem*>(self);
    std::memset(stream, 0, static_cast<size_t>(len));
    std::lock_guard<std::mutex> lock(a->m_);
    if (!a->playing_ || !a->music_) return;
    auto* out = reinterpret_cast<int16_t*>(stream);
    // A frame is two 16-bit samples: 4096 bytes hold 1024 frames.
    const int frames = len / 4;
    const Music& m = *a->music_;
    const float v = a->volume_;
    for (int i = 0; i < frames; ++i) {
        int16_t l, r;
        if (m.tune) {
            l = r = m.tune->Sample(a->pos_);
        } else {
            l = m.pcm[static_cast<size_t>(a->pos_) * 2];
            r = m.pcm[static_cast<size_t>(a->pos_) * 2 + 1];
        }
        out[i * 2] = static_cast<int16_t>(static_cast<float>(l) * v);
        out[i * 2 + 1] = static_cast<int16_t>(static_cast<float>(r) * v);
        if (++a->pos_ >= m.frames) a->pos_ = 0;
    }
}

void AudioSystem::UpdateMusic(float dt) {
    // The music is the first looping source that plays; others loop silently.
    AudioSource* src = nullptr;
    for (AudioSource* s : backend::AudioSources())
        if (s->loop && s->clip && s->isPlaying() && s->isActiveAndEnabled()) {
            src = s;
            break;
        }
    for (AudioSource* s : backend::AudioSources())
        if (s != src && s->loop && s->isPlaying() && s->clip)
            backend::AdvanceSamples(*s, static_cast<int>(dt * static_cast<float>(s->clip->frequency)));

    if (!src) {
        // Forgetting the source makes the next one count as switched, even if it is the same
        // source again.
        source_ = nullptr;
        sourceClip_.reset();
        std::lock_guard<std::mutex> lock(m_);
        playing_ = false;
        return;
    }
    const AudioClip& clip = *src->clip;
    const int freq = std::max(1, clip.frequency);
    // Widened to 64 bits before multiplying: at 44100 Hz the product would pass the int range
    // after about a second of sound.
    auto toDevice = [&](int s) { return static_cast<int64_t>(s) * rate_ / freq; };
    auto toClip = [&](int64_t f) { return static_cast<int>(f * freq / rate_); };
    if (!open_) {
        backend::AdvanceSamples(*src, static_cast<int>(dt * static_cast<float>(freq)));
        source_ = src;
        return;
    }
    const bool switched = src != source_ || src->clip != sourceClip_;
    std::shared_ptr<Music> fresh;
    // Loaded before the lock is taken, since decoding a whole file under it would keep Hook
    // waiting.
    if (switched) fresh = MusicFor(clip);
    std::lock_guard<std::mutex> lock(m_);
    if (switched) {
        music_ = std::move(fresh);
        pos_ = toDevice(src->timeSamples()) % music_->frames;
        source_ = src;
        sourceClip_ = src->clip;
    } else if (src->timeSamples() != lastSet_) {
        pos_ = toDevice(src->timeSamples()) % music_->frames;  // the game seeked
    } else {
        // In normal play the device leads: the position Hook has reached is written back to the
        // source, and dt is not used.
        src->SetTimeSamples(toClip(pos_) % std::max(1, clip.samples));
    }
    // Read back after any change above, so a different value in the next frame means that the game
    // moved it.
    lastSet_ = src->timeSamples();
    playing_ = true;
    volume_ = src->mute ? 0.f : std::clamp(src->volume, 0.f, 1.f);
}

void AudioSystem::Update(float dt) {
    UpdateMusic(dt);
    std::set<const AudioSource*> alive;
    for (AudioSource* s : backend::AudioSources()) {
        alive.insert(s);
        // Taken before the checks, so shots of a muted or disabled source are dropped rather than
        // played later.
        auto shots = backend::TakeOneShots(*s);
        const bool on = s->isActiveAndEnabled();
        if (open_ && on && !s->mute)
            for (auto& o : shots) {
                if (!o.clip) continue;
                if (Mix_Chunk* ch = ChunkFor(*o.clip)) {
                    const int channel = Mix_PlayChannel(-1, ch, 0);
                    if (channel >= 0) Mix_Volume(channel, Vol(s->volume * o.volume));
                }
            }
        if (s->loop || !s->clip) continue;
        // A plain Play() of a non-looping source: a chunk on its own channel, stopped with it.
        Track& t = tracks_[s];
        if (open_) {
            if (s->playCount() != t.playCount && s->isPlaying() && on) {
                // The mixer may have given a finished channel to another sound; it is halted only
                // while it holds this track's chunk.
                if (t.channel >= 0 && Mix_GetChunk(t.channel) == t.chunk) Mix_HaltChannel(t.channel);
                t.chunk = ChunkFor(*s->clip);
                t.channel = t.chunk ? Mix_PlayChannel(-1, t.chunk, 0) : -1;
            }
            if (t.channel >= 0) {
                if (!s->isPlaying() || !on) {
                    if (Mix_Playing(t.channel) && Mix_GetChunk(t.channel) == t.chunk) Mix_HaltChannel(t.channel);
                    t.channel = -1;
                } else {
                    Mix_Volume(t.channel, s->mute ? 0 : Vol(s->volume));
                }
            }
        }
        // Noted even when nothing was started, so a Play() on a disabled source doesn't sound late
        // once it is enabled.
        t.playCount = s->playCount();
        if (s->isPlaying()) backend::AdvanceSamples(*s, static_cast<int>(dt * static_cast<float>(s->clip->frequency)));
    }
    // Sources that no longer exist are only compared by address here, never read.
    for (auto it = tracks_.begin(); it != tracks_.end();) it = alive.count(it->first) ? std::next(it) : tracks_.erase(it);
}

}  // namespace eng::sdl
