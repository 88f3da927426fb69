// Writing and reading a full save record, next to .NET's binary formatter (the mono peer from
// tests/peer) doing the same in memory. The peer rows report the peer's own ns per operation.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/Main/PlayerForm.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

namespace fs = std::filesystem;

namespace {

// Times writing and reading one save record in memory, and sets beside them the times a C# program
// prints when run under mono. All rows start from this same record, whose Thai name puts
// multi-byte UTF-8 text in it. The peer is compiled and run once, when the first peer row asks for
// it, and both peer rows then report from that stored result.
PlayerForm Profile() {
    PlayerForm f = playerform_test::FullForm();
    f.name = "สมชาย ใจดี";
    return f;
}

void BM_WriteProfile(benchmark::State& state) {
    const PlayerForm f = Profile();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = SerializePlayerForm(f);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // Each pass writes the same record, so the last size times the iteration count is the total.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteProfile);

void BM_ReadProfile(benchmark::State& state) {
    // Serialized once before the loop, so only reading is timed.
    const auto bytes = SerializePlayerForm(Profile());
    for (auto _ : state) {
        auto f = DeserializePlayerForm(bytes);
        if (!f) state.SkipWithError(f.error().message.c_str());
        benchmark::DoNotOptimize(f->coin);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadProfile);

// Times are nanoseconds per operation. An empty error means both are above zero.
struct PeerTimes {
    double writeNs = 0, readNs = 0;
    std::string error;
};

const PeerTimes& MeasurePeer() {
    // A function-local static runs its initializer once, so later calls return the stored times or
    // the stored error without starting mono again.
    static PeerTimes t = [] {
        PeerTimes r;
        const char* src = std::getenv("STALL_SOURCE_DIR");
        const fs::path source = src ? fs::path(src) : fs::path(__FILE__).parent_path().parent_path();
        // A writable array, because mkdtemp replaces the X's in place.
        char templ[] = "/tmp/nrbf-bench-XXXXXX";
        if (!mkdtemp(templ)) {
            r.error = "no scratch folder";
            return r;
        }
        const fs::path dir = templ;
        const std::string exe = (dir / "Assembly-CSharp.exe").string();
        const std::string file = (dir / "profile.bin").string();
        const auto bytes = SerializePlayerForm(Profile());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the peer opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::string cmd = "mcs -nologo -out:'" + exe + "' '" + (source / "tests/peer/NrbfPeer.cs").string() +
                                "' >/dev/null 2>&1 && mono '" + exe + "' bench '" + file + "' 20000 2>&1";
        if (FILE* p = popen(cmd.c_str(), "r")) {
            std::array<char, 256> line;
            while (fgets(line.data(), line.size(), p)) {
                // Both patterns are tried on each line. One that does not match leaves its value
                // alone, so other output is ignored.
                std::sscanf(line.data(), "serialize_ns %lf", &r.writeNs);
                std::sscanf(line.data(), "deserialize_ns %lf", &r.readNs);
            }
            pclose(p);
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
        // Times still at zero reveal a failed compile, a failed start or missing output alike.
        if (r.writeNs <= 0 || r.readNs <= 0) r.error = "the mono peer did not run (mono-mcs, mono-runtime)";
        return r;
    }();
    return t;
}

void PeerRow(benchmark::State& state, double PeerTimes::*which) {
    const PeerTimes& t = MeasurePeer();
    if (!t.error.empty()) {
        state.SkipWithError(t.error.c_str());
        return;
    }
    // The loop does no work; it only hands over the stored time in seconds, so 1500 ns becomes
    // 0.0000015.
    for (auto _ : state) state.SetIterationTime(t.*which * 1e-9);
}
void BM_PeerWriteProfile(benchmark::State& state) { PeerRow(state, &PeerTimes::writeNs); }
void BM_PeerReadProfile(benchmark::State& state) { PeerRow(state, &PeerTimes::readNs); }
// The count is fixed because more passes would only repeat the same stored number.
BENCHMARK(BM_PeerWriteProfile)->UseManualTime()->Iterations(10);
BENCHMARK(BM_PeerReadProfile)->UseManualTime()->Iterations(10);

}  // namespace
