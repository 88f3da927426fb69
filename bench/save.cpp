// The save file under load: frames of a stage in which the game saves (wall time of the longest
// one), and the two hostile 1 MiB save files read through DataControl at start (time and peak
// memory, counted by this program's own operator new).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>

#include "engine/core/datafolder.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/headless/driver.h"
#include "game/Main/GlobalSettings.h"
#include "game/Main/PlayerData.h"
#include "game/Utility/DataControl.h"
#include "tests/game/Main/HostileSaves.h"

namespace {

std::atomic<size_t> gLive{0}, gPeak{0};

void Count(size_t n) {
    const size_t now = gLive.fetch_add(n, std::memory_order_relaxed) + n;
    size_t peak = gPeak.load(std::memory_order_relaxed);
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

}  // namespace

// The live count follows the allocator's real block sizes. Not inlined, so the compiler does not
// pair malloc with delete at the call sites.
__attribute__((noinline)) void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    Count(malloc_usable_size(p));
    return p;
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    if (!p) return;
    gLive.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { operator delete(p); }
__attribute__((noinline)) void* operator new[](size_t n) { return operator new(n); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { operator delete(p); }
__attribute__((noinline)) void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

void WriteRaw(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A load at start, as the login does it: file read, parsed, checked, kept aside when damaged.
void ReadHostile(benchmark::State& state, std::vector<uint8_t> (*make)(size_t)) {
    eng::TestDriver d;
    const auto bytes = make(hostile_saves::kSize);
    const auto path = DataControl<PlayerForm>::PathOf("Kaloma.klx");
    size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(d.dataFolder())) std::filesystem::remove_all(e.path(), ec);
        WriteRaw(path, bytes);
        const size_t base = gLive.load();
        gPeak.store(base);
        state.ResumeTiming();
        PlayerForm f = DataControl<PlayerForm>::Load("Kaloma.klx", PlayerForm());
        benchmark::DoNotOptimize(f.coin);
        state.PauseTiming();
        peak = std::max(peak, gPeak.load() - base);
        state.ResumeTiming();
    }
    eng::DiskWriter::Get().Flush();
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
void BM_ReadHostileLibraryFlood(benchmark::State& s) { ReadHostile(s, &hostile_saves::LibraryFlood); }
void BM_ReadHostileNullRunArray(benchmark::State& s) { ReadHostile(s, &hostile_saves::NullRunArray); }
void BM_ReadHostileNullRunFlood(benchmark::State& s) { ReadHostile(s, &hostile_saves::NullRunFlood); }
BENCHMARK(BM_ReadHostileLibraryFlood)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadHostileNullRunArray)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadHostileNullRunFlood)->Unit(benchmark::kMillisecond)->Iterations(10);

// A stage's frames with the game's saving operations in them: the result at the end of a stage
// (a full save), cookies and coins, and the settings panel's volume slider (a preference write
// per frame while it moves). Wall time per frame; the longest frame is the one that matters.
class Saver : public eng::Component {
public:
    int frame = 0;
    void Update() override {
        ++frame;
        PlayerData& p = *PlayerData::instance;
        if (frame % 10 == 0) p.UpdatePlayResult(frame, frame / 2, 25, 1, 1 + frame % 3);
        if (frame % 7 == 0) p.UpdateBuyBooster(1);
        if (frame % 3 == 0) eng::Prefs::Get().SetFloat("BGM", static_cast<float>(frame % 100) / 100.f);
    }
};

void BM_StageFrameWithSaves(benchmark::State& state) {
    eng::TestDriver d(1.f / 60.f);
    eng::World::RegisterScene("SaveBench", [](eng::Scene&) {
        auto* go = eng::GameObject::Create("Profile");
        go->AddComponent<PlayerData>();
        go->AddComponent<Saver>();
    });
    d.LoadScene("SaveBench");
    GlobalSettings::stageSel = 0;
    GlobalSettings::stageID = 0;
    PlayerData::instance->CheckSave();
    double longest = 0, total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        d.Frame();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        longest = std::max(longest, us);
        total += us;
        ++frames;
    }
    eng::DiskWriter::Get().Flush();
    state.counters["longest_frame_us"] = longest;
    state.counters["mean_frame_us"] = frames ? total / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_StageFrameWithSaves)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
