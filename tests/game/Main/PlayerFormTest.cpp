/*
 * Checks that PlayerForm records survive serialization and that malformed streams come back as an
 * error instead of a record. Round trips start from the sample forms and go through both readers,
 * while shapes the writer doesn't emit are put together with the Bytes builder, one append at a
 * time in stream order. The damage test takes writer output, locates byte patterns with Find and
 * patches at fixed offsets from them, so it depends on the ids and layout that FreshLayout pins
 * down. Results are tested for success before the record or its error message is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "game/Main/PlayerForm.h"
#include "tests/game/Main/PlayerFormTestUtil.h"

using namespace playerform_test;
using eng::nrbf::Document;
using eng::nrbf::Object;

namespace {

// Hand-made streams, for shapes our own writer never produces.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Copies the host's bytes as they lie, so the little-endian numbers the format wants come out
    // on a little-endian host: i32(1) gives 01 00 00 00 there.
    Bytes& i32(int32_t v) {
        uint8_t t[4];
        std::memcpy(t, &v, 4);
        b.insert(b.end(), t, t + 4);
        return *this;
    }
    Bytes& i64(int64_t v) {
        uint8_t t[8];
        std::memcpy(t, &v, 8);
        b.insert(b.end(), t, t + 8);
        return *this;
    }
    // The size counts UTF-8 bytes, not characters. A prefix byte holds seven bits of length and
    // its top bit says that another follows, so 127 bytes is the limit here.
    Bytes& str(std::string_view s) {
        u8(static_cast<int>(s.size()));  // short strings only
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& ints(std::initializer_list<int32_t> v) {
        for (int32_t x : v) i32(x);
        return *this;
    }
    // Record type 0, the root's object id, the header id -1, then version 1 and 0. The major
    // version therefore starts at offset 1 + 4 + 4 = 9, the byte the "version" damage case
    // changes.
    Bytes& header(int32_t root) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& ref(int32_t id) { return u8(9).i32(id); }
    Bytes& string(int32_t id, std::string_view s) { return u8(6).i32(id).str(s); }
    Bytes& intArray(int32_t id, std::initializer_list<int32_t> v) {
        return u8(15).i32(id).i32(static_cast<int32_t>(v.size())).u8(8).ints(v);
    }
};

// A view, not a copy: the vector has to stay alive and unresized while the stream is read.
std::span<const uint8_t> Span(const std::vector<uint8_t>& v) { return {v.data(), v.size()}; }

// Gives the offset of the first match, so a needle must be long enough not to match earlier bytes
// by chance. A miss is recorded as a failure but doesn't stop the test, and the result is then
// hay.size().
size_t Find(const std::vector<uint8_t>& hay, std::initializer_list<uint8_t> needle) {
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    EXPECT_NE(it, hay.end());
    return static_cast<size_t>(it - hay.begin());
}

}  // namespace

// These values also matter after a read: a member the stream leaves out keeps its constructor
// value, as the offset array test checks with playerID "0" and placeID -1.
TEST(PlayerForm, ConstructorValues) {
    PlayerForm f;
    EXPECT_EQ(f.udid, "");
    EXPECT_EQ(f.playerID, "0");
    EXPECT_FALSE(f.lastSaveTime);
    EXPECT_FALSE(f.stageInfo);
    StageInfo s;
    EXPECT_EQ(s.placeID, -1);
    EXPECT_EQ(s.unlockNum, -1);
    EXPECT_FALSE(s.stageScore);
}

TEST(PlayerForm, RoundTrips) {
    PlayerForm thai = FullForm();
    // Thai letters take three UTF-8 bytes and the emoji four, so a length counted in characters
    // would break the round trip.
    thai.name = "สมชาย ใจดี";
    thai.question = "😀 ñ";
    PlayerForm nulls = FreshForm();
    nulls.udid.reset();
    nulls.name.reset();
    (*nulls.stageInfo)[1].reset();
    // With element 1 this makes a lone null and a run of six, leaving stages 0, 2 and 9. Stage 0
    // then loses an array while stage 2 gets an empty one, since null and empty must stay
    // distinct.
    for (int i = 3; i < 9; ++i) (*nulls.stageInfo)[i].reset();
    (*nulls.stageInfo)[0]->stageScore.reset();
    (*nulls.stageInfo)[2]->clearStars.emplace();
    PlayerForm longRun = FreshForm();
    // The ten stages are followed by nulls up to the limit: 22 of them, given the 32 that the
    // refusal message names.
    longRun.stageInfo->resize(kMaxRecordArray);
    PlayerForm noStages = FreshForm();
    noStages.stageInfo.reset();
    PlayerForm fullArrays = FullForm();
    for (auto& st : *fullArrays.stageInfo) {
        st->stagePoints->resize(kMaxRecordArray);
        // The values differ from one another, running from -100 to 31 * 7 - 100 = 117, so a
        // dropped or shifted element shows.
        for (size_t k = 0; k < kMaxRecordArray; ++k) (*st->stagePoints)[k] = static_cast<int32_t>(k * 7) - 100;
    }

    for (const PlayerForm& f : {FreshForm(), FullForm(), thai, nulls, longRun, noStages, PlayerForm{}, fullArrays}) {
        const auto bytes = SerializePlayerForm(f);
        // Both readers must agree on these inputs. The report argument is spelled out because
        // default arguments are lost in a call through a function pointer.
        for (auto read : {&DeserializePlayerForm, &DeserializePlayerFormGeneral}) {
            auto back = read(Span(bytes), nullptr);
            ASSERT_TRUE(back) << back.error().message;
            EXPECT_EQ(*back, f);
            EXPECT_EQ(SerializePlayerForm(*back), bytes);
        }
    }
}

TEST(PlayerForm, AnArrayLongerThanARecordCanHoldIsRefused) {
    PlayerForm f = FreshForm();
    (*f.stageInfo)[4]->stageScore->resize(kMaxRecordArray, 7);
    auto bytes = SerializePlayerForm(f);
    // One more entry: the length goes up by one and a value follows the others.
    const uint8_t run[] = {static_cast<uint8_t>(kMaxRecordArray), 0, 0, 0, 8, 0, 0, 0, 0};
    // The pattern begins at the length field: four length bytes, element type 8, then a first
    // value of zero. Resizing kept the ten old zeros in front of the 7s, which is why the first
    // value is not 7.
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(run), std::end(run));
    ASSERT_NE(at, bytes.end());
    *at = static_cast<uint8_t>(kMaxRecordArray + 1);
    // Skips the length, the type byte and 32 * 4 = 128 bytes of values, 133 in all. With the extra
    // value in place the bytes after the array still line up, so the refusal is about the limit
    // and not about misread data.
    bytes.insert(at + 5 + 4 * kMaxRecordArray, {7, 0, 0, 0});
    for (auto read : {&DeserializePlayerForm, &DeserializePlayerFormGeneral}) {
        auto back = read(Span(bytes), nullptr);
        ASSERT_FALSE(back);
        EXPECT_NE(back.error().message.find("more than the 32"), std::string::npos) << back.error().message;
    }
}

TEST(PlayerForm, FreshLayout) {
    PlayerForm f = FreshForm();
    // The same text in both members lets the test see that one string object serves them.
    f.name = "";
    f.question = "";
    const auto bytes = SerializePlayerForm(f);
    const std::vector<uint8_t> head = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x0C, 2, 0, 0, 0};
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    EXPECT_EQ(bytes.back(), 0x0B);

    auto doc = Document::Parse(Span(bytes));
    ASSERT_TRUE(doc) << doc.error().message;
    EXPECT_EQ(doc->RootId(), 1);
    // Ids run from 1 to 57, but id 2 is the library, which doesn't count as an object, hence 56.
    EXPECT_EQ(doc->ObjectCount(), 56u);  // root, 4 strings, the array, 10 stages, 40 int arrays
    EXPECT_EQ(doc->LibraryName(2), kSaveLibraryName);
    const char* strings[] = {"-", "0", "2024/03/09 14:05:33", ""};
    for (int id = 3; id <= 6; ++id) {
        ASSERT_EQ(doc->Find(id)->kind, Object::Kind::String);
        EXPECT_EQ(doc->Text(*doc->Find(id)), strings[id - 3]);
    }
    const auto rootValues = doc->Values(*doc->Root());
    EXPECT_EQ(rootValues[11].ref, 6);  // question: the same string object as name
    // Index 16 is stageInfo, the last member. Its array takes the id after the strings, the ten
    // stages follow, and their int arrays come last, four per stage.
    EXPECT_EQ(rootValues[16].ref, 7);
    EXPECT_EQ(doc->Describe(*doc->Find(7)), "an array of StageInfo");
    for (int id = 8; id <= 17; ++id) EXPECT_EQ(doc->Describe(*doc->Find(id)), "an object of class StageInfo");
    for (int id = 18; id <= 57; ++id) EXPECT_EQ(doc->Describe(*doc->Find(id)), "an array of Int32");
    // The second stage refers to the first one's class metadata.
    EXPECT_NE(Find(bytes, {0x01, 9, 0, 0, 0, 8, 0, 0, 0}), 0u);
}

// A stream from some other writer: another library, scattered ids, members out of order, unknown
// and missing members, forward references, typeless and id-only class records, other array
// encodings and inline arrays.
TEST(PlayerForm, ReadsOtherWritersStreams) {
    Bytes s;
    s.header(100).u8(12).i32(77).str("Other.Lib, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    s.u8(5).i32(100).str("PlayerForm").i32(9);
    for (auto n : {"coin", "extraLong", "udid", "question", "name", "extraObj", "extraDoubles", "stageInfo", "gender"})
        s.str(n);
    // One type code per member, in the order of the names: 0 primitive, 1 string, 2 object, 7
    // primitive array, 4 class. Details follow only for those that need them: 8 for coin, 9 for
    // extraLong, 6 for extraDoubles, a class name and library for stageInfo, 8 for gender.
    s.u8(0).u8(0).u8(1).u8(1).u8(1).u8(2).u8(7).u8(4).u8(0);
    s.u8(8).u8(9).u8(6).str("StageInfo[]").i32(77).u8(8);
    s.i32(77);
    // udid defines string 200 in place and question refers back to it, so both must read "device".
    // name points ahead to 500, which comes after the root.
    s.i32(1234).i64(-5).string(200, "device").ref(200).ref(500);
    s.u8(4).i32(210).str("System.Version").i32(2).str("_Major").str("_Minor").u8(0).u8(0).u8(8).u8(8).i32(1).i32(2);
    s.ref(220).ref(400).i32(1);
    // A reference, a run of one null and another reference fill the three elements, so the middle
    // stage stays empty in the expected record.
    s.u8(16).i32(400).i32(3).ref(401).u8(13).u8(1).ref(402);
    // This record carries no member types, so the reader has to know them from the class and
    // member names.
    s.u8(3).i32(401).str("StageInfo").i32(3).str("tutorialCount").str("stageScore").str("placeID").i32(77);
    s.i32(5).ref(600).i32(7);
    // Object 402 borrows the member list of 401, so its values come in that order: tutorialCount
    // 6, the inline array, placeID 8.
    s.u8(1).i32(402).i32(401).i32(6);
    s.u8(15).i32(601).i32(2).u8(8).ints({40, 41});  // an inline array
    s.i32(8);
    // The forward-referenced objects, at the top level.
    s.string(500, "ชื่อ");
    // The unknown member's array must be stepped over at its true size, 2 * 8 bytes, or the next
    // record would be read from the wrong place.
    s.u8(15).i32(220).i32(2).u8(6).i64(0).i64(0);  // doubles, skipped
    s.u8(7).i32(600).u8(0).i32(1).i32(3).u8(0).u8(8).ints({1, 2, 3});  // BinaryArray of Int32
    s.u8(11);

    auto f = DeserializePlayerForm(Span(s.b));
    ASSERT_TRUE(f) << f.error().message;
    PlayerForm want;
    want.coin = 1234;
    want.udid = "device";
    want.question = "device";
    want.name = "ชื่อ";
    want.gender = 1;
    want.stageInfo.emplace(3);
    StageInfo a;
    a.tutorialCount = 5;
    a.stageScore = std::vector<int32_t>{1, 2, 3};
    a.placeID = 7;
    StageInfo b;
    b.tutorialCount = 6;
    b.stageScore = std::vector<int32_t>{40, 41};
    b.placeID = 8;
    (*want.stageInfo)[0] = a;
    (*want.stageInfo)[2] = b;
    EXPECT_EQ(Dump(*f), Dump(want));
}

TEST(PlayerForm, ReadsOffsetBinaryArrayAndLongNullRuns) {
    Bytes s;
    s.header(1).u8(12).i32(2).str("L");
    s.u8(5).i32(1).str("PlayerForm").i32(1).str("stageInfo").u8(4).str("StageInfo[]").i32(2).i32(2);
    // SingleOffset with lower bound 0, 30 elements: 14 nulls, a stage, 15 nulls.
    s.u8(7).i32(3).u8(3).i32(1).i32(30).i32(0).u8(4).str("StageInfo").i32(2);
    // 14 + 1 + 15 = 30, so the runs fill the array exactly. Record 14 takes a four-byte count,
    // where record 13 takes a single byte.
    s.u8(14).i32(14).ref(4).u8(14).i32(15);
    s.u8(5).i32(4).str("StageInfo").i32(1).str("stageID").u8(0).u8(8).i32(2).i32(9);
    s.u8(11);
    auto f = DeserializePlayerForm(Span(s.b));
    ASSERT_TRUE(f) << f.error().message;
    ASSERT_EQ(f->stageInfo->size(), 30u);
    EXPECT_EQ(std::count(f->stageInfo->begin(), f->stageInfo->end(), std::nullopt), 29);
    EXPECT_EQ((*f->stageInfo)[14]->stageID, 9);
    EXPECT_EQ((*f->stageInfo)[14]->placeID, -1);
    EXPECT_EQ(f->playerID, "0");
}

TEST(PlayerForm, EveryTruncationIsRefused) {
    const auto bytes = SerializePlayerForm(FullForm());
    // The last cut drops just the end byte. A cut may show up as a missing field or as a length
    // larger than what is left, hence the two accepted messages.
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto f = DeserializePlayerForm(std::span(bytes.data(), n));
        ASSERT_FALSE(f) << "cut at " << n;
        const std::string& m = f.error().message;
        EXPECT_TRUE(m.find("truncated stream") != std::string::npos || m.find("bytes that remain") != std::string::npos)
            << n << ": " << m;
    }
}

TEST(PlayerForm, DamagedStreamsAreRefused) {
    const auto fresh = SerializePlayerForm(FreshForm());
    // Offsets are looked up in the untouched stream. They hold for b because each case starts from
    // its own copy, and the cases that insert or erase bytes use offsets found beforehand.
    auto at = [&](std::initializer_list<uint8_t> pattern) { return Find(fresh, pattern); };
    auto put32 = [](std::vector<uint8_t>& b, size_t pos, int32_t v) { std::memcpy(&b[pos], &v, 4); };
    // 0x12 is id 18, the first int array. Its id sits at offset 1 and its length at offset 5.
    const size_t firstIntArray = at({0x0F, 0x12, 0, 0, 0});
    // From the record's start, the length is at 10 and the element type at 14. The class name
    // takes 1 + 9 bytes and its library id 4, so the first element starts at 15 + 10 + 4 = 29 and
    // the id it refers to at 30.
    const size_t stageArray = at({0x07, 0x07, 0, 0, 0, 0x00, 1, 0, 0, 0});
    const size_t stageRef = at({0x09, 0x07, 0, 0, 0});
    // Seven bytes: record type, id at 1, length at 5, the character at 6. A length of FF FF 7F is
    // three groups of seven set bits, 2097151.
    const size_t udid = at({0x06, 0x03, 0, 0, 0, 0x01, '-'});

    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* error;
    };
    // The ids written in are picked by kind: 1 is the root, 3 a string, 7 the stage array, and 99
    // belongs to nothing. With ten stages, 11 is the shortest null run that overshoots. Turning
    // the end byte into 0x0F starts an array record with no id behind it.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "truncated stream: stream header needs 1 bytes, 0 remain"},
        {"not a stream", [](auto& b) { b[0] = 0x42; }, "not a binary formatter stream: it starts with record type 66"},
        {"version", [](auto& b) { b[9] = 2; }, "unsupported stream version 2.0"},
        {"wrong root class", [&](auto& b) { b[at({'P', 'l', 'a', 'y', 'e', 'r', 'F'}) + 7] = 'a'; },
         "root object: expected an object of class PlayerForm, found an object of class PlayerFarm"},
        {"wrong stage class", [&](auto& b) { b[at({0x05, 0x08, 0, 0, 0, 0x09, 'S'}) + 14] = 'X'; },
         "element 0: PlayerForm.stageInfo element: expected an object of class StageInfo, found an object of class StageInfX"},
        {"string length beyond the end", [&](auto& b) { b[udid + 5] = 0xFF; b.insert(b.begin() + udid + 6, {0xFF, 0x7F}); },
         "length 2097151 of string is beyond the"},
        {"bad length prefix", [&](auto& b) { b.insert(b.begin() + udid + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); },
         "bad length prefix of string"},
        {"huge int array", [&](auto& b) { put32(b, firstIntArray + 5, 0x7FFFFFFF); },
         "array of 2147483647 elements, more than the 32 this record can have"},
        {"negative int array", [&](auto& b) { put32(b, firstIntArray + 5, -1); }, "array length is negative (-1)"},
        {"huge stage array", [&](auto& b) { put32(b, stageArray + 10, 0x7FFFFFFF); },
         "array of 2147483647 elements, more than the 32 this record can have"},
        {"missing object", [&](auto& b) { put32(b, stageRef + 1, 99); },
         "reference to object 99, which the stream does not hold"},
        {"cyclic", [&](auto& b) { put32(b, stageRef + 1, 1); }, "PlayerForm.stageInfo: cyclic reference to object 1"},
        {"stage that is the array", [&](auto& b) { put32(b, stageArray + 29 + 1, 7); },
         "element 0: PlayerForm.stageInfo element: cyclic reference to object 7"},
        {"string for an array", [&](auto& b) { put32(b, stageRef + 1, 3); },
         "PlayerForm.stageInfo: expected a one-dimensional array of objects, found a string"},
        {"array for a string", [&](auto& b) { b.erase(b.begin() + udid, b.begin() + udid + 7); b.insert(b.begin() + udid, {0x09, 7, 0, 0, 0}); },
         "PlayerForm.udid: expected a string, found an array of StageInfo"},
        {"unknown record", [&](auto& b) { b[udid] = 0x15; }, "unknown record type 21"},
        {"record out of place", [&](auto& b) { b[firstIntArray] = 0x0A; }, "record ObjectNull where an object record belongs"},
        {"duplicate id", [&](auto& b) { put32(b, firstIntArray + 1, 8); }, "object id 8 used twice"},
        {"undefined metadata", [&](auto& b) { put32(b, at({0x01, 0x09, 0, 0, 0, 0x08}) + 5, 9); },
         "class metadata 9 is not defined before its use"},
        {"unknown library", [&](auto& b) { put32(b, at({'[', ']', 2, 0, 0, 0}) + 6, 5); },
         "class PlayerForm names library 5, which is not defined before it"},
        {"typeless unknown member",
         [](auto& b) {
             Bytes s;
             // coin has a known type, but nothing tells how many bytes the value of surplus takes,
             // so it can't be skipped.
             s.header(1).u8(12).i32(2).str("L").u8(3).i32(1).str("PlayerForm").i32(2).str("coin").str("surplus");
             b = s.i32(2).i32(5).i32(6).u8(11).b;
         },
         "member surplus of class PlayerForm is written without its type and is not known"},
        {"typeless unknown class",
         [](auto& b) {
             Bytes s;
             // Refused even with zero members to read: a typeless record needs a known class.
             b = s.header(1).u8(12).i32(2).str("L").u8(3).i32(1).str("Other").i32(0).i32(2).u8(11).b;
         },
         "class Other is written without member types and is not known"},
        {"other root class",
         [](auto& b) {
             Bytes s;
             // With type information the same memberless class gets through parsing, and the
             // refusal comes from the check on the root instead.
             b = s.header(1).u8(12).i32(2).str("L").u8(5).i32(1).str("Other").i32(0).i32(2).u8(11).b;
         },
         "root object: expected an object of class PlayerForm, found an object of class Other"},
        {"root is a string", [](auto& b) { Bytes s; b = s.header(1).string(1, "x").u8(11).b; },
         "root object: expected an object of class PlayerForm, found a string"},
        {"null run past the end", [&](auto& b) { b[stageArray + 29] = 0x0E; put32(b, stageArray + 30, 11); },
         "run of 11 nulls goes past the array's end"},
        {"no message end", [](auto& b) { b.back() = 0x0F; }, "truncated stream: array id needs 4 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = fresh;
        c.damage(b);
        auto f = DeserializePlayerForm(Span(b));
        ASSERT_FALSE(f) << c.name;
        EXPECT_NE(f.error().message.find(c.error), std::string::npos) << c.name << ": " << f.error().message;
    }
}

TEST(PlayerForm, WrongMemberTypesAreRefused) {
    auto stream = [](uint8_t kind, uint8_t extra, std::function<void(Bytes&)> value) {
        Bytes s;
        s.header(1).u8(12).i32(2).str("L");
        s.u8(5).i32(1).str("PlayerForm").i32(1).str("coin").u8(kind);
        // Of the kinds used here, only a primitive carries an extra type byte. Writing one for a
        // string or object member would shift the library id that follows.
        if (kind == 0 || kind == 7) s.u8(extra);
        s.i32(2);
        value(s);
        return s.u8(11).b;
    };
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {stream(1, 0, [](Bytes& s) { s.string(3, "500"); }), "PlayerForm.coin: expected an Int32 value, found a string"},
        {stream(0, 9, [](Bytes& s) { s.i64(500); }), "PlayerForm.coin: expected an Int32 value, found a Int64 value"},
        {stream(2, 0, [](Bytes& s) { s.u8(8).u8(8).i32(500); }), ""},  // a boxed Int32 is fine
        {stream(2, 0, [](Bytes& s) { s.u8(8).u8(18).i32(500); }), "invalid primitive type 18 in a typed value"},
        {stream(0, 18, [](Bytes& s) { s.i32(500); }), "invalid primitive type 18 in member type information"},
        {stream(2, 0, [](Bytes& s) { s.u8(13).u8(2); }), "a run of nulls outside an array"},
    };
    for (const Case& c : cases) {
        auto f = DeserializePlayerForm(Span(c.bytes));
        if (!*c.error) {
            ASSERT_TRUE(f) << f.error().message;
            EXPECT_EQ(f->coin, 500);
            continue;
        }
        ASSERT_FALSE(f) << c.error;
        EXPECT_NE(f.error().message.find(c.error), std::string::npos) << f.error().message;
    }

    Bytes s;  // stageScore as an array of Int64
    s.header(1).u8(12).i32(2).str("L");
    s.u8(5).i32(1).str("PlayerForm").i32(1).str("stageInfo").u8(4).str("StageInfo[]").i32(2).i32(2).ref(3);
    s.u8(7).i32(3).u8(0).i32(1).i32(1).u8(4).str("StageInfo").i32(2).ref(4);
    // The member type and array 5 agree on Int64, so the stream is consistent in itself; what it
    // breaks is the type StageInfo expects.
    s.u8(5).i32(4).str("StageInfo").i32(1).str("stageScore").u8(7).u8(9).i32(2).ref(5);
    s.u8(15).i32(5).i32(1).u8(9).i64(1).u8(11);
    auto f = DeserializePlayerForm(Span(s.b));
    ASSERT_FALSE(f);
    EXPECT_EQ(f.error().message,
              "element 0: StageInfo.stageScore: expected a one-dimensional Int32 array, found an array of Int64");
}

TEST(PlayerForm, DeepNestingIsRefused) {
    Bytes s;
    s.header(1).u8(12).i32(2).str("L");
    s.u8(5).i32(1).str("PlayerForm").i32(1).str("extra").u8(2).i32(2);
    s.u8(5).i32(2).str("Box").i32(1).str("inner").u8(2).i32(2);
    // Each record is the inner value of the one before, written in place, so depth grows by one
    // per turn. The root, the first Box and 40 more make 42 levels against a limit of 32, all
    // under a member PlayerForm doesn't know.
    for (int i = 0; i < 40; ++i) s.u8(1).i32(10 + i).i32(2);
    s.u8(10).u8(11);
    auto f = DeserializePlayerForm(Span(s.b));
    ASSERT_FALSE(f);
    EXPECT_NE(f.error().message.find("objects nested deeper than 32 levels"), std::string::npos) << f.error().message;
}

TEST(PlayerForm, SharedObjectsCannotMultiplyCopies) {
    // 32 stage references to one stage whose four members share one array: every copy is counted.
    Bytes s;
    s.header(1).u8(12).i32(2).str("L");
    s.u8(5).i32(1).str("PlayerForm").i32(1).str("stageInfo").u8(4).str("StageInfo[]").i32(2).i32(2).ref(3);
    s.u8(7).i32(3).u8(0).i32(1).i32(32).u8(4).str("StageInfo").i32(2);
    for (int i = 0; i < 32; ++i) s.ref(4);
    s.u8(5).i32(4).str("StageInfo").i32(4).str("stageScore").str("stagePoints").str("clearStars").str("upgradeLevel");
    s.u8(7).u8(7).u8(7).u8(7).u8(8).u8(8).u8(8).u8(8).i32(2).ref(5).ref(5).ref(5).ref(5);
    s.u8(15).i32(5).i32(32).u8(8);
    // Appends the 32 values as zeros, 128 bytes. Copied into four members of 32 stages they would
    // take 32 * 4 * 128 = 16384 bytes.
    s.b.resize(s.b.size() + 32 * 4);
    s.u8(11);
    PlayerFormReadReport report;
    auto f = DeserializePlayerForm(Span(s.b), &report);
    ASSERT_TRUE(f) << f.error().message;
    EXPECT_EQ(f->stageInfo->size(), 32u);
    // The bound follows the input size plus a fixed share, not the number of references, so
    // sharing can't push memory out of proportion to the stream.
    EXPECT_LE(report.peakBytes, s.b.size() * eng::nrbf::kMemoryPerInputByte + eng::nrbf::kMemoryFixed);
}
