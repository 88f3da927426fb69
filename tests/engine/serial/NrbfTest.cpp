/*
 * Exercises the binary record writer and the parser, first each on its own and then together. The
 * writer tests compare the emitted bytes, the round trip feeds a Writer's output to
 * Document::Parse and reads the members back through a Binder, and the other tests spell out a
 * stream byte by byte after a written header. Such a stream names its root id in the header and
 * closes with the byte 0x0B. Parse returns a result that has to be tested before the document is
 * used.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/serial/nrbf.h"

using namespace eng::nrbf;

namespace {

// The order here is the order in which the values must be written after the class record, and the
// index used later with Values and MemberName.
constexpr MemberDesc kBoxMembers[] = {{"n", MemberType::Int32()}, {"s", MemberType::String()},
                                      {"a", MemberType::Int32Array()}};
constexpr ClassDesc kBox{"Box", kBoxMembers};

std::vector<uint8_t> Header(int32_t root) {
    std::vector<uint8_t> out;
    Writer(out).Header(root);
    return out;
}

// Takes ints so that bytes above 0x7F can be listed without a cast; only the low eight bits of
// each are kept.
void Append(std::vector<uint8_t>& b, std::initializer_list<int> bytes) {
    for (int x : bytes) b.push_back(static_cast<uint8_t>(x));
}

}  // namespace

TEST(Nrbf, LengthPrefixUsesSevenBitGroups) {
    const std::string longText(300, 'q');
    std::vector<uint8_t> out;
    Writer w(out);
    w.String(longText);
    // One record byte, four id bytes, two length bytes and the text: 307 in all.
    ASSERT_EQ(out.size(), 1 + 4 + 2 + 300u);
    // The low group comes first: 300 = 2 * 128 + 44, so 44 | 0x80 gives 0xAC, and the 2 follows.
    EXPECT_EQ(out[5], 0xAC);  // 300 = 0b10'0101100
    EXPECT_EQ(out[6], 0x02);
}

TEST(Nrbf, NullRunsAndSharedStrings) {
    std::vector<uint8_t> out;
    Writer w(out);
    w.Nulls(1);
    // 255 is the last run that fits the one-byte count (0x0D 0xFF); 256 needs the form with four
    // count bytes (0x0E).
    w.Nulls(255);
    w.Nulls(256);
    w.String(std::string_view("x"));
    // The same text again becomes a reference (0x09) to id 1, while an empty optional becomes a
    // single null.
    w.String(std::optional<std::string>("x"));
    w.String(std::optional<std::string>());
    const std::vector<uint8_t> want = {0x0A, 0x0D, 0xFF, 0x0E, 0x00, 0x01, 0x00, 0x00, 0x06, 1, 0, 0, 0, 1,
                                       'x',  0x09, 1,    0,    0,    0,    0x0A};
    EXPECT_EQ(out, want);
}

TEST(Nrbf, RoundTripsAClassAndItsMetadata) {
    std::vector<uint8_t> out;
    Writer w(out);
    const int32_t root = w.NewId();
    w.Header(root);
    const int32_t lib = w.NewId();
    w.Library(lib, "Lib");
    w.ClassRecord(kBox, root, lib);
    w.Int32(-7);
    w.String(std::string_view("hi"));
    const int32_t arr = w.NewId();
    // The class holds only a reference; the array record with that id follows after the last
    // member, so the parser has to resolve a forward reference.
    w.Reference(arr);
    w.Int32Array(arr, std::vector<int32_t>{1, -2, 3});
    w.End();

    auto doc = Document::Parse(out);
    ASSERT_TRUE(doc) << doc.error().message;
    const Object* o = doc->Root();
    ASSERT_NE(o, nullptr);
    const ClassInfo& c = doc->Class(*o);
    EXPECT_EQ(c.name, "Box");
    EXPECT_EQ(doc->LibraryName(c.libraryId), "Lib");
    EXPECT_EQ(doc->MemberName(c, 2), "a");
    EXPECT_EQ(doc->MemberTypeOf(c, 2).binary, BinaryType::PrimitiveArray);
    Binder b(*doc);
    auto n = b.Int32(doc->Values(*o)[0], "n");
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, -7);
    std::optional<std::string> s;
    ASSERT_TRUE(b.String(doc->Values(*o)[1], s, "s"));
    EXPECT_EQ(s, "hi");
    std::optional<std::vector<int32_t>> a;
    ASSERT_TRUE(b.Int32Array(doc->Values(*o)[2], a, "a"));
    EXPECT_EQ(a, (std::vector<int32_t>{1, -2, 3}));
}

// Members of every primitive kind, to be skipped by readers that do not know them.
TEST(Nrbf, ParsesEveryPrimitiveKind) {
    auto b = Header(1);
    Append(b, {0x04, 1, 0, 0, 0, 3, 'O', 'b', 'j', 4, 0, 0, 0, 1, 'c', 1, 'd', 1, 'e', 1, 'f'});
    // Four type bytes come first, three primitives and an Object (2), and then the primitive kind
    // for those three only.
    Append(b, {0, 0, 0, 2, 3, 5, 12});                        // Char, Decimal, TimeSpan, Object
    Append(b, {0xE0, 0xB8, 0x81});                            // 'ก'
    Append(b, {4, '1', '.', '5', '0'});                       // 1.50
    Append(b, {1, 2, 3, 4, 5, 6, 7, 8});
    Append(b, {0x08, 0x0B, 0, 0, 0x80, 0x3F});                // a boxed Single 1.0
    Append(b, {0x0B});
    auto doc = Document::Parse(b);
    ASSERT_TRUE(doc) << doc.error().message;
    const auto v = doc->Values(*doc->Root());
    // The three UTF-8 bytes decode to one code unit: 0x38 << 6 | 0x01 = 0x0E01.
    EXPECT_EQ(v[0].bits, 0x0E01u);
    EXPECT_EQ(v[2].bits, 0x0807060504030201u);
    EXPECT_EQ(v[3].primitive, PrimitiveType::Single);
}

TEST(Nrbf, ArrayShapes) {
    auto b = Header(1);
    // A 2x3 rectangular Int32 array, then a string array with a shared element; ids far apart.
    Append(b, {0x07, 1, 0, 0, 0, 2, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 8});
    for (int i = 0; i < 6; ++i) Append(b, {i, 0, 0, 0});
    // The ids are signed: the string has id -1, and the third element refers back to it.
    Append(b, {0x11, 0, 0, 0, 0x40, 3, 0, 0, 0, 0x06, 0xFF, 0xFF, 0xFF, 0xFF, 1, 'z', 0x0A, 0x09, 0xFF, 0xFF, 0xFF, 0xFF});
    Append(b, {0x0B});
    auto doc = Document::Parse(b);
    ASSERT_TRUE(doc) << doc.error().message;
    const Object* grid = doc->Find(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count, 6u);
    EXPECT_FALSE(grid->singleDimension);
    Binder binder(*doc);
    Value ref;
    ref.tag = Value::Tag::Reference;
    ref.ref = 1;
    std::optional<std::vector<int32_t>> a;
    // The grid's six values would fit a flat list, but a rectangular array must not be read as
    // one.
    EXPECT_FALSE(binder.Int32Array(ref, a, "grid"));
    const Object* strings = doc->Find(0x40000000);
    ASSERT_NE(strings, nullptr);
    auto elems = binder.ObjectArray(*strings, "strings");
    ASSERT_TRUE(elems);
    EXPECT_EQ((*elems)[0].ref, -1);
    EXPECT_EQ((*elems)[1].tag, Value::Tag::Null);
    EXPECT_EQ((*elems)[2].ref, -1);
}

TEST(Nrbf, NullRunsCannotInflateMemory) {
    // Thousands of arrays that each claim a million null elements in six bytes.
    auto b = Header(1);
    Append(b, {0x10, 1, 0, 0, 0, 0, 0, 0, 0});
    // The id bytes stay unique and clear of the root's 1: i = 0 gives 0x0102, i = 1999 gives
    // 0x1051. Length and null run are both 0x0F4240, a million, so 14 bytes ask for a million
    // elements.
    for (int i = 0; i < 2000; ++i) Append(b, {0x10, 2 + (i & 0x7F), (i >> 7) + 1, 0, 0, 0x40, 0x42, 0x0F, 0, 0x0E, 0x40, 0x42, 0x0F, 0});
    Append(b, {0x0B});
    auto doc = Document::Parse(b);
    ASSERT_FALSE(doc);
    // The text is checked so that a refusal for a malformed record does not pass for the memory
    // limit.
    EXPECT_NE(doc.error().message.find("needs more memory than 16 bytes per byte"), std::string::npos) << doc.error().message;
}
