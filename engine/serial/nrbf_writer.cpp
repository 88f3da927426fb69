/*
 * Writes the records of the .NET binary formatter's stream into out_, beside the primitive size
 * and name lookups and the UTF-8 check and repair. Every record goes out through the small Put
 * helpers in call order and is not patched later, so callers must issue records in stream order.
 * Class layouts and string texts are written in full once and then named by id; metadata_ and
 * strings_ remember those ids and belong to one stream.
 */
#include "engine/serial/nrbf.h"

#include <bit>
#include <cstring>

namespace eng::nrbf {

// Put32 and PutBytes copy integers straight from memory, so a big-endian host would write them
// reversed.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian; add byte swaps");

// Returns 0 for types without a fixed byte width here, among them Char, Decimal and String, so a
// caller must test for 0 before multiplying or dividing by the result.
size_t PrimitiveSize(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
    }
}

const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
    default: return "unknown primitive";
    }
}

namespace {

// Length of the well-formed sequence that starts at s[i], 0 when it is not one; `incomplete`
// is set when the bytes run out before an otherwise fitting sequence ends, and `subpart` holds
// how many bytes form the maximal ill-formed part.
size_t Sequence(std::string_view s, size_t i, bool& incomplete, size_t& subpart) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = at(i);
    incomplete = false;
    subpart = 1;
    size_t len;
    // These bounds hold for the second byte only. Some lead bytes narrow them below, and the loop
    // widens them again once that byte has passed.
    uint8_t lo = 0x80, hi = 0xBF;
    if (b < 0x80) return 1;
    // C0 and C1 could only begin overlong two-byte forms, so the range starts at C2; a stray
    // continuation byte also ends in the final else, with subpart 1.
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        // E0 followed by 80..9F would be an overlong form, and ED followed by A0..BF would encode
        // a surrogate.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        // F0 followed by 80..8F would be overlong; F4 followed by 90 or more would pass U+10FFFF.
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) {
            incomplete = true;
            subpart = k;
            return 0;
        }
        const uint8_t c = at(i + k);
        if (c < lo || c > hi) {
            // The k bytes before the misfit form the bad part, and the misfit is read again as a
            // possible lead. For E2 82 41, subpart is 2 and 41 survives as "A".
            subpart = k;
            return 0;
        }
        lo = 0x80;
        hi = 0xBF;
    }
    return len;
}

}  // namespace

// A sequence cut short at the end counts as ill-formed here, whereas ToUtf8 drops it.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        if (static_cast<uint8_t>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        bool incomplete;
        size_t subpart;
        const size_t n = Sequence(s, i, incomplete, subpart);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Copies well-formed sequences and puts one U+FFFD for each maximal ill-formed part: E2 82 41
// becomes U+FFFD and "A", while a final E2 82 vanishes. As subpart is at least 1, the loop moves
// on each time.
std::string ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    size_t i = 0;
    while (i < s.size()) {
        bool incomplete;
        size_t subpart;
        const size_t n = Sequence(s, i, incomplete, subpart);
        if (n) {
            out.append(s.substr(i, n));
            i += n;
        } else if (incomplete) {
            break;  // cut short at the very end: the peer's reader drops it
        } else {
            out += "\xEF\xBF\xBD";
            i += subpart;
        }
    }
    return out;
}

void Writer::Put32(uint32_t v) {
    // The offset is kept instead of a pointer, because resize may move the buffer.
    const size_t at = out_.size();
    out_.resize(at + 4);
    std::memcpy(out_.data() + at, &v, 4);
}

void Writer::PutBytes(const void* p, size_t n) {
    // An empty view or span may carry a null pointer, which memcpy must not be given.
    if (n == 0) return;
    const size_t at = out_.size();
    out_.resize(at + n);
    std::memcpy(out_.data() + at, p, n);
}

void Writer::PutLengthPrefixed(std::string_view s) {
    // 7 bits per byte, low group first; the formatter's strings stay below 2^31 bytes.
    uint32_t n = static_cast<uint32_t>(s.size());
    // The high bit says that another byte follows. For 300 the loop writes AC and leaves 2, so the
    // prefix is AC 02; length 0 gives a single 00. The count is in bytes, not characters.
    while (n >= 0x80) {
        Put8(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    Put8(static_cast<uint8_t>(n));
    PutBytes(s.data(), s.size());
}

void Writer::Header(int32_t rootId) {
    Put8(uint8_t(RecordType::SerializedStreamHeader));
    Put32(static_cast<uint32_t>(rootId));
    Put32(0xFFFFFFFFu);  // header id -1, as the formatter writes it
    Put32(1);            // major version
    Put32(0);            // minor version
}

void Writer::Library(int32_t libraryId, std::string_view name) {
    Put8(uint8_t(RecordType::BinaryLibrary));
    Put32(static_cast<uint32_t>(libraryId));
    PutLengthPrefixed(name);
}

// Writes only the head of an object; the member values must follow in the order of cls.members.
// Descriptions are matched by address, so pass the same ClassDesc each time and keep it alive
// while the writer is used. If its first object had id 5, a later one with id 9 becomes
// ClassWithId, 9, 5.
void Writer::ClassRecord(const ClassDesc& cls, int32_t objectId, int32_t libraryId) {
    for (const auto& [desc, metadataId] : metadata_) {
        if (desc == &cls) {
            Put8(uint8_t(RecordType::ClassWithId));
            Put32(static_cast<uint32_t>(objectId));
            Put32(static_cast<uint32_t>(metadataId));
            return;
        }
    }
    metadata_.emplace_back(&cls, objectId);
    Put8(uint8_t(RecordType::ClassWithMembersAndTypes));
    Put32(static_cast<uint32_t>(objectId));
    PutLengthPrefixed(cls.name);
    Put32(static_cast<uint32_t>(cls.members.size()));
    // The format wants all names, then all type bytes, then all extra type data, so these loops
    // cannot be merged.
    for (const auto& m : cls.members) PutLengthPrefixed(m.name);
    for (const auto& m : cls.members) Put8(uint8_t(m.type.binary));
    for (const auto& m : cls.members) {
        switch (m.type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: Put8(uint8_t(m.type.primitive)); break;
        case BinaryType::SystemClass: PutLengthPrefixed(m.type.typeName); break;
        case BinaryType::Class:
            PutLengthPrefixed(m.type.typeName);
            // A member's class is written with the library of the enclosing class, so both must
            // come from the same one.
            Put32(static_cast<uint32_t>(libraryId));
            break;
        default: break;
        }
    }
    Put32(static_cast<uint32_t>(libraryId));
}

// An absent string becomes a null record, while an empty one is written as a real string object.
void Writer::String(const std::optional<std::string>& s) {
    if (!s) {
        Null();
        return;
    }
    String(std::string_view(*s));
}

// Repeated text becomes a five-byte reference to its first object. The search is linear, so its
// cost grows with the number of distinct strings.
void Writer::String(std::string_view s) {
    for (const auto& [text, id] : strings_) {
        if (text == s) {
            Reference(id);
            return;
        }
    }
    const int32_t id = NewId();
    strings_.emplace_back(s, id);
    Put8(uint8_t(RecordType::BinaryObjectString));
    Put32(static_cast<uint32_t>(id));
    PutLengthPrefixed(s);
}

void Writer::Reference(int32_t id) {
    Put8(uint8_t(RecordType::MemberReference));
    Put32(static_cast<uint32_t>(id));
}

// Picks the shortest record for a run of nulls: 255 still fits the one-byte count and takes two
// bytes, 256 takes five.
void Writer::Nulls(uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Put8(uint8_t(RecordType::ObjectNullMultiple256));
        Put8(static_cast<uint8_t>(count));
    } else {
        Put8(uint8_t(RecordType::ObjectNullMultiple));
        Put32(count);
    }
}

void Writer::Int32Array(int32_t id, std::span<const int32_t> values) {
    Put8(uint8_t(RecordType::ArraySinglePrimitive));
    Put32(static_cast<uint32_t>(id));
    Put32(static_cast<uint32_t>(values.size()));
    Put8(uint8_t(PrimitiveType::Int32));
    // The values are copied as one block, which relies on the little-endian check above.
    PutBytes(values.data(), values.size_bytes());
}

// Writes only the array's head. Exactly `length` elements must follow, and a run from Nulls counts
// as that many elements.
void Writer::ClassArray(int32_t id, int32_t length, std::string_view className, int32_t libraryId) {
    Put8(uint8_t(RecordType::BinaryArray));
    Put32(static_cast<uint32_t>(id));
    Put8(0);  // Single
    Put32(1);  // rank
    Put32(static_cast<uint32_t>(length));
    Put8(uint8_t(BinaryType::Class));
    PutLengthPrefixed(className);
    Put32(static_cast<uint32_t>(libraryId));
}

}  // namespace eng::nrbf
