// Checks the save format against .NET's own binary formatter: a small C# program (built here
// with mcs, run with mono) writes records we must read, and reads records we wrote.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/Main/PlayerForm.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

using namespace playerform_test;
namespace fs = std::filesystem;

namespace {

// Single quotes keep the shell from splitting or expanding the path, which must hold no single
// quote of its own.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs `cmd`, returning its exit status and standard output.
std::pair<int, std::string> RunCommand(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, out};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // pclose gives the raw wait status, so exit code 1 comes back as 256 on Linux; callers should
    // only compare it with 0. popen captures standard output alone, hence the 2>&1 in the
    // commands.
    return {pclose(p), out};
}

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The {} is the end-of-stream iterator. A file that cannot be opened gives an empty vector,
    // not an error, so callers must check for that.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path SourceDir() {
    if (const char* d = std::getenv("STALL_SOURCE_DIR")) return d;
    // Four steps up from tests/game/Main/PlayerFormPeerTest.cpp: tests/game/Main, tests/game,
    // tests, then the source root.
    return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

// The peer, built once per test process into a scratch folder.
struct Peer {
    fs::path dir;
    fs::path exe;
    std::string error;  // why it is unavailable
    // Lets REQUIRE_PEER skip when the tools are absent, yet fail when the peer does not build or
    // run.
    bool missingTools = false;

    Peer() {
        if (!HaveTool("mcs") || !HaveTool("mono")) {
            missingTools = true;
            error = "mono or mcs is not installed (Debian packages mono-mcs and mono-runtime)";
            return;
        }
        // mkdtemp replaces the X's in place, so this must be a writable array. dir is set only on
        // success; the destructor takes an empty dir to mean there is nothing to delete.
        char templ[] = "/tmp/nrbf-peer-XXXXXX";
        if (!mkdtemp(templ)) {
            error = "cannot make a scratch folder";
            return;
        }
        dir = templ;
        // mcs derives the assembly name from this file name, and .NET's formatter stores that name
        // in the stream, so another name here would break the byte comparison.
        exe = dir / "Assembly-CSharp.exe";
        const fs::path src = SourceDir() / "tests/peer/NrbfPeer.cs";
        auto [rc, out] = RunCommand("mcs -nologo -out:" + Quote(exe) + " " + Quote(src) + " 2>&1");
        if (rc != 0) {
            error = "mcs failed: " + out;
            return;
        }
        fs::create_directory(dir / "cases");
        auto [rc2, out2] = RunCommand("mono " + Quote(exe) + " write " + Quote(dir / "cases") + " 2>&1");
        if (rc2 != 0) error = "the peer could not write its cases: " + out2;
    }
    ~Peer() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

// The first call builds the peer and later calls reuse it, so a failed build is not retried: each
// later test sees the same error.
const Peer& GetPeer() {
    static Peer peer;
    return peer;
}

// A macro because GTEST_SKIP and FAIL return from the function they stand in, which must be the
// test body. Missing tools skip the test unless CI is "true"; any other error fails it everywhere.
#define REQUIRE_PEER()                                                                   \
    do {                                                                                 \
        const Peer& p = GetPeer();                                                       \
        if (!p.error.empty()) {                                                          \
            const char* ci = std::getenv("CI");                                          \
            if (p.missingTools && !(ci && std::string(ci) == "true")) GTEST_SKIP() << p.error; \
            FAIL() << p.error;                                                           \
        }                                                                                \
    } while (0)

const char* const kPeerCases[] = {"fresh",   "full",        "thai",    "nulls",   "longnullrun",
                                  "shared",  "nostages",    "constructor", "untyped", "untypednulls"};

}  // namespace

TEST(PlayerFormPeer, WeReadWhatThePeerWrote) {
    REQUIRE_PEER();
    for (const char* name : kPeerCases) {
        const fs::path base = GetPeer().dir / "cases" / name;
        const auto bytes = ReadBytes(base.string() + ".bin");
        ASSERT_FALSE(bytes.empty()) << name;
        auto form = DeserializePlayerForm({bytes.data(), bytes.size()});
        ASSERT_TRUE(form) << name << ": " << form.error().message;
        EXPECT_EQ(Dump(*form), ReadText(base.string() + ".txt")) << name;
    }
}

// Where the peer's graph has no equal strings in distinct objects and no shared arrays, our
// writer must give its bytes exactly.
TEST(PlayerFormPeer, WeWriteThePeersBytes) {
    REQUIRE_PEER();
    for (const char* name : {"fresh", "full", "thai", "nulls", "longnullrun", "nostages", "constructor"}) {
        const auto bytes = ReadBytes((GetPeer().dir / "cases" / name).string() + ".bin");
        auto form = DeserializePlayerForm({bytes.data(), bytes.size()});
        ASSERT_TRUE(form) << name << ": " << form.error().message;
        EXPECT_EQ(SerializePlayerForm(*form), bytes) << name;
    }
}

TEST(PlayerFormPeer, PeerReadsWhatWeWrote) {
    REQUIRE_PEER();
    PlayerForm thai = FullForm();
    thai.name = "สมชาย ใจดี";
    thai.question = "Ærøskøbing 日本語 😀";
    PlayerForm nulls = FreshForm();
    nulls.udid.reset();
    nulls.playerID.reset();
    nulls.lastSaveTime.reset();
    nulls.question.reset();
    (*nulls.stageInfo)[0].reset();
    // Element 1 stays, so element 0 is a lone null and 2 to 7 are a run of six.
    for (int i = 2; i < 8; ++i) (*nulls.stageInfo)[i].reset();
    (*nulls.stageInfo)[9]->upgradeLevel.reset();
    (*nulls.stageInfo)[8]->stageScore.emplace();
    PlayerForm longRun = FreshForm();
    // Growing from 10 to 1000 and filling only the last element leaves 989 nulls in a row, more
    // than a one-byte run count can hold.
    longRun.stageInfo->resize(1000);
    (*longRun.stageInfo)[999] = FreshStage(999);
    PlayerForm noStages = FullForm();
    noStages.stageInfo.reset();
    PlayerForm sameText = FullForm();  // written once, read back as one object in two members
    sameText.udid = "same";
    sameText.name = "same";
    sameText.question = "same";

    const std::pair<const char*, PlayerForm> cases[] = {
        {"fresh", FreshForm()}, {"full", FullForm()},   {"thai", thai},         {"nulls", nulls},
        {"longrun", longRun},   {"nostages", noStages}, {"sametext", sameText}, {"constructor", PlayerForm{}},
    };
    for (const auto& [name, form] : cases) {
        const fs::path file = GetPeer().dir / (std::string("ours-") + name + ".bin");
        const auto bytes = SerializePlayerForm(form);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before mono opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        auto [rc, out] = RunCommand("mono " + Quote(GetPeer().exe) + " read " + Quote(file) + " 2>&1");
        ASSERT_EQ(rc, 0) << name << ": " << out;
        EXPECT_EQ(out, Dump(form)) << name;
    }
    // Text that is not UTF-8 reaches the file well-formed, so the peer (which refuses such a
    // stream) reads it, as the repaired text.
    PlayerForm badText = FullForm();
    // The literal is split because "\xFFB" would be read as one hex escape.
    badText.name = "A\xFF" "B";
    // First an encoded surrogate (U+D800), which UTF-8 forbids, then a four-byte sequence cut
    // after two bytes.
    badText.question = "\xED\xA0\x80 \xF0\x9F";
    PlayerForm repaired = badText;
    repaired.name = eng::nrbf::ToUtf8(*badText.name);
    repaired.question = eng::nrbf::ToUtf8(*badText.question);
    const fs::path file = GetPeer().dir / "ours-badtext.bin";
    const auto bytes = SerializePlayerForm(badText);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto [rc, out] = RunCommand("mono " + Quote(GetPeer().exe) + " read " + Quote(file) + " 2>&1");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, Dump(repaired));
}
