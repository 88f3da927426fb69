/*
 * Decodes a .NET binary formatter stream into a Document, and lets a Binder check the result and
 * copy it into typed values. Document::Parse sets the memory limit and runs a Parser once over the
 * bytes; nesting recurses from ClassRecord and ObjectArrayData through ValueRecord to
 * ObjectRecord. Records land in flat vectors that refer to one another by index, while names,
 * strings and primitive arrays stay in the input, which must therefore outlive the Document.
 * BuildIndex runs last and fills the tables that Find and LibraryName search. Binder charges its
 * copies to the same meter as the parse.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "engine/serial/nrbf.h"

namespace eng::nrbf {

namespace {

// Gives nullptr for a byte that is no known record type. ObjectRecord uses that to tell a
// misplaced record from an unknown one; ValueRecord calls it only for two types that have a name.
const char* RecordName(uint8_t t) {
    switch (RecordType(t)) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    }
    return nullptr;
}

// Char and Decimal are named here because their encoded length varies, so PrimitiveSize cannot
// vouch for them. Type bytes from the stream go through this test before anything is decoded with
// them.
bool IsPrimitiveValueType(PrimitiveType t) {
    return PrimitiveSize(t) != 0 || t == PrimitiveType::Char || t == PrimitiveType::Decimal;
}

}  // namespace

// One pass over one input. The cursor p_ only moves forward between begin_ and end_, and a method
// that returns false has already stored its message in error_, so callers just pass the false up.
class Parser {
public:
    Parser(std::span<const uint8_t> input, const ReadOptions& options, Document& doc)
        : begin_(input.data()), p_(input.data()), end_(input.data() + input.size()), options_(options),
          doc_(doc), metadata_(CountingAlloc<std::pair<const int32_t, uint32_t>>(doc.meter_.get())) {
        doc_.input_ = input;
    }

    bool Run();
    // Moves the message out, so it is meant to be called once, after Run has returned false.
    Error TakeError() { return Error{std::move(error_)}; }

private:
    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    size_t Offset() const { return static_cast<size_t>(p_ - begin_); }

    // Returns false so that callers can write "return Fail(...)". The offset in the message comes
    // from at_, so a caller that wants to point at a certain field sets at_ before reading it.
    bool Fail(std::string message) {
        error_ = std::move(message) + " (at byte " + std::to_string(at_) + ")";
        return false;
    }
    // Compares counts and never forms p_ + n, which could point past the buffer for a large n. On
    // failure at_ moves to the field that was cut short; on success it is left alone.
    bool Need(size_t n, const char* what) {
        if (Remaining() >= n) return true;
        at_ = Offset();
        return Fail(std::string("truncated stream: ") + what + " needs " + std::to_string(n) + " bytes, " +
                    std::to_string(Remaining()) + " remain");
    }
    bool U8(uint8_t& v, const char* what) {
        if (!Need(1, what)) return false;
        v = *p_++;
        return true;
    }
    bool I32(int32_t& v, const char* what) {
        if (!Need(4, what)) return false;
        // The cursor can be at any alignment, so the value is copied and not read through an
        // int32_t pointer. The bytes are taken in host order, which matches the format's
        // little-endian integers on a little-endian host.
        std::memcpy(&v, p_, 4);
        p_ += 4;
        return true;
    }
    // A count or length: not negative and, with `unit` bytes per item at the least, within the input.
    bool Count(int32_t& v, size_t unit, const char* what) {
        at_ = Offset();
        if (!I32(v, what)) return false;
        if (v < 0) return Fail(std::string(what) + " is negative (" + std::to_string(v) + ")");
        // Widened to 64 bits before the multiplication, and checked before the caller allocates or
        // loops. With unit 1 and 10 bytes left, a count of 10 passes and 11 fails.
        if (static_cast<uint64_t>(v) * unit > Remaining())
            return Fail(std::string(what) + " " + std::to_string(v) + " is beyond the " + std::to_string(Remaining()) +
                        " bytes that remain");
        return true;
    }
    bool LengthPrefixed(std::string_view& s, const char* what);
    bool ReadPrimitive(PrimitiveType t, Value& out, const char* what);
    bool ReadMemberType(BinaryType bt, MemberType& out);

    // Array lengths use this limit and not Count, because one short null-run record can fill many
    // elements, so an object array may rightly have more elements than there are bytes left.
    bool ArrayLength(uint64_t length) {
        if (length <= options_.maxArrayLength) return true;
        return Fail("array of " + std::to_string(length) + " elements, more than the " +
                    std::to_string(options_.maxArrayLength) + " this record can have");
    }
    // Bounds the recursion, and so the call stack. Records at the top of the stream have depth 0;
    // with maxDepth 2, depths 0, 1 and 2 pass and 3 fails.
    bool CheckDepth(int depth) {
        if (depth > options_.maxDepth)
            return Fail("objects nested deeper than " + std::to_string(options_.maxDepth) + " levels");
        return true;
    }

    bool ObjectRecord(uint8_t type, int depth, int32_t& id);
    bool Library();
    bool ClassRecord(RecordType type, int depth, int32_t& id);
    bool StringRecord(int32_t& id);
    bool BinaryArray(int depth, int32_t& id);
    bool PrimitiveArrayData(nrbf::Object& o, PrimitiveType t, uint32_t length);
    bool ObjectArrayData(nrbf::Object& o, uint32_t length, int depth);
    // A member or array element that is a record of its own.
    bool ValueRecord(int depth, Value& out, uint32_t* nullRun);
    // Stores a copy, so the fields of o must be complete before the call; later changes to o do
    // not reach the document.
    uint32_t AddObject(const nrbf::Object& o) {
        doc_.objects_.push_back(o);
        return static_cast<uint32_t>(doc_.objects_.size() - 1);
    }
    bool BuildIndex();

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    size_t at_ = 0;  // where the record being read starts, for messages
    // Held by reference like doc_, so both must outlive the parser.
    const ReadOptions& options_;
    Document& doc_;
    std::string error_;
    // object id -> class index; a tree, so no choice of ids can make lookups slow
    std::map<int32_t, uint32_t, std::less<>, CountingAlloc<std::pair<const int32_t, uint32_t>>> metadata_;
};

// Reads a length of seven bits per byte, lowest group first, where a set top bit means another
// byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300. The result is a view into the input,
// not a copy.
bool Parser::LengthPrefixed(std::string_view& s, const char* what) {
    at_ = Offset();
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b;
        if (!U8(b, what)) return false;
        // The fifth byte supplies bits 28 to 30, so anything above 7 would push the length past 31
        // bits. A continuation bit there also makes b larger than 7, so the loop ends after five
        // bytes at the latest.
        if (shift == 28 && b > 0x07) return Fail(std::string("bad length prefix of ") + what);
        n |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    if (n > Remaining())
        return Fail(std::string("length ") + std::to_string(n) + " of " + what + " is beyond the " +
                    std::to_string(Remaining()) + " bytes that remain");
    s = std::string_view(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return true;
}

// Decodes one value into out.bits in one of three forms: raw bytes for fixed-size types, a code
// point for Char, and the position of the text for Decimal.
bool Parser::ReadPrimitive(PrimitiveType t, Value& out, const char* what) {
    out.tag = Value::Tag::Primitive;
    out.primitive = t;
    // Types shorter than eight bytes overwrite only part of bits, so the rest has to be zero
    // beforehand.
    out.bits = 0;
    if (const size_t size = PrimitiveSize(t)) {
        if (!Need(size, what)) return false;
        std::memcpy(&out.bits, p_, size);
        p_ += size;
        return true;
    }
    if (t == PrimitiveType::Char) {
        // One UTF-8 encoded character.
        at_ = Offset();
        uint8_t lead;
        if (!U8(lead, what)) return false;
        // The lead byte's high bits tell how many continuation bytes follow: 0xxxxxxx none,
        // 110xxxxx one, 1110xxxx two, 11110xxx three. A stray continuation byte or any other
        // pattern gives -1 and is refused.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) return Fail(std::string("bad UTF-8 character in ") + what);
        // The mask drops the length marker from the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For E2 82 AC it leaves 2, and the loop then makes 0x82 and 0x20AC.
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
            uint8_t b;
            if (!U8(b, what)) return false;
            if ((b & 0xC0) != 0x80) return Fail(std::string("bad UTF-8 character in ") + what);
            cp = cp << 6 | (b & 0x3F);
        }
        out.bits = cp;
        return true;
    }
    if (t == PrimitiveType::Decimal) {
        std::string_view text;
        if (!LengthPrefixed(text, what)) return false;
        // A Decimal is written as text and stays in the input: the upper 32 bits hold its byte
        // offset, the lower 32 its length. Text of 4 bytes at offset 100 gives (100 << 32) | 4.
        // Parse's size limit makes both fit.
        out.bits = static_cast<uint64_t>(text.data() - reinterpret_cast<const char*>(begin_)) << 32 | text.size();
        return true;
    }
    at_ = Offset();
    return Fail(std::string("invalid primitive type ") + std::to_string(int(t)) + " in " + what);
}

// Reads the extra data that follows some member types: a primitive type byte, a class name, or a
// class name and library id. The other types have none, so the cursor stays where it is for them.
bool Parser::ReadMemberType(BinaryType bt, MemberType& out) {
    out = MemberType{bt, PrimitiveType::None, {}};
    switch (bt) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: {
        uint8_t pt;
        at_ = Offset();
        if (!U8(pt, "member primitive type")) return false;
        out.primitive = PrimitiveType(pt);
        if (!IsPrimitiveValueType(out.primitive))
            return Fail("invalid primitive type " + std::to_string(pt) + " in member type information");
        return true;
    }
    case BinaryType::SystemClass: return LengthPrefixed(out.typeName, "member class name");
    case BinaryType::Class: {
        if (!LengthPrefixed(out.typeName, "member class name")) return false;
        // Read only to move the cursor past it; the MemberType does not keep the library id.
        int32_t lib;
        return I32(lib, "member class library id");
    }
    default: return true;
    }
}

// Reads the header, then top-level records until MessageEnd, and finally checks the references
// between them. Running out of input before MessageEnd is an error, while bytes after it are not
// looked at.
bool Parser::Run() {
    at_ = 0;
    uint8_t t;
    if (!U8(t, "stream header")) return false;
    if (t != uint8_t(RecordType::SerializedStreamHeader))
        return Fail("not a binary formatter stream: it starts with record type " + std::to_string(t));
    // The header's four integers come in this fixed order. The root id goes straight to the
    // document, where BuildIndex checks that such an object exists.
    int32_t headerId, major, minor;
    if (!I32(doc_.rootId_, "stream header") || !I32(headerId, "stream header") || !I32(major, "stream header") ||
        !I32(minor, "stream header"))
        return false;
    if (major != 1 || minor != 0)
        return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
        at_ = Offset();
        if (!U8(t, "next record (no MessageEnd)")) return false;
        if (t == uint8_t(RecordType::MessageEnd)) break;
        if (t == uint8_t(RecordType::BinaryLibrary)) {
            if (!Library()) return false;
            continue;
        }
        int32_t id;
        // The id is needed only by ValueRecord, which turns it into a reference; at the top level
        // the object has already been stored under it.
        if (!ObjectRecord(t, 0, id)) return false;
    }
    return BuildIndex();
}

// Dispatches one record whose type byte has already been read, and hands back its object id. Being
// the common entry for top-level and nested objects, it is where the depth is checked.
bool Parser::ObjectRecord(uint8_t t, int depth, int32_t& id) {
    if (!CheckDepth(depth)) return false;
    switch (RecordType(t)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes: return ClassRecord(RecordType(t), depth, id);
    case RecordType::BinaryObjectString: return StringRecord(id);
    case RecordType::BinaryArray: return BinaryArray(depth, id);
    case RecordType::ArraySinglePrimitive: {
        nrbf::Object o;
        o.kind = Object::Kind::PrimitiveArray;
        int32_t length;
        uint8_t pt;
        if (!I32(o.id, "array id") || !I32(length, "array length") || !U8(pt, "array element type")) return false;
        // Only the sign and the configured limit are checked here, since the bytes needed depend
        // on the element type; PrimitiveArrayData compares them with the input.
        if (length < 0) return Fail("array length is negative (" + std::to_string(length) + ")");
        if (!ArrayLength(static_cast<uint64_t>(length))) return false;
        id = o.id;
        return PrimitiveArrayData(o, PrimitiveType(pt), static_cast<uint32_t>(length));
    }
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: {
        nrbf::Object o;
        o.kind = Object::Kind::ObjectArray;
        o.arrayOf = t == uint8_t(RecordType::ArraySingleObject) ? BinaryType::Object : BinaryType::String;
        doc_.typeNames_.push_back(t == uint8_t(RecordType::ArraySingleObject) ? "Object" : "String");
        // The meaning of info depends on the kind: for an object array it indexes typeNames_, for
        // a class object it indexes classes_.
        o.info = static_cast<uint32_t>(doc_.typeNames_.size() - 1);
        int32_t length;
        if (!I32(o.id, "array id")) return false;
        at_ = Offset();
        if (!I32(length, "array length")) return false;
        if (length < 0) return Fail("array length is negative (" + std::to_string(length) + ")");
        if (!ArrayLength(static_cast<uint64_t>(length))) return false;
        id = o.id;
        return ObjectArrayData(o, static_cast<uint32_t>(length), depth);
    }
    default: break;
    }
    if (const char* name = RecordName(t))
        return Fail(std::string("record ") + name + " where an object record belongs");
    return Fail("unknown record type " + std::to_string(t));
}

bool Parser::Library() {
    int32_t id;
    std::string_view name;
    if (!I32(id, "library id") || !LengthPrefixed(name, "library name")) return false;
    // Repeated ids and classes naming a later library are found once the stream is read (BuildIndex).
    doc_.libraries_.emplace_back(id, name);
    return true;
}

// Reads an object together with its class definition, or, for ClassWithId, reuses the definition
// of an earlier record. Both paths end with a classIndex, and the member values are then read the
// same way.
bool Parser::ClassRecord(RecordType type, int depth, int32_t& id) {
    uint32_t classIndex;
    if (type == RecordType::ClassWithId) {
        int32_t metadataId;
        if (!I32(id, "object id") || !I32(metadataId, "metadata id")) return false;
        // The metadata id is the object id of the record that carried the definition. An object
        // written as ClassWithId is not entered in metadata_, so its own id cannot serve as a
        // metadata id.
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end())
            return Fail("class metadata " + std::to_string(metadataId) + " is not defined before its use");
        classIndex = it->second;
    } else {
        ClassInfo ci;
        ci.system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        int32_t count;
        // Each member name takes at least its one-byte length prefix, hence the unit of 1: a count
        // above the bytes left cannot be genuine and is refused before the loop.
        if (!I32(id, "object id") || !LengthPrefixed(ci.name, "class name") || !Count(count, 1, "member count"))
            return false;
        // One start index serves both memberNames_ and memberTypes_. That works because each
        // definition adds exactly count entries to both before a nested record can add its own.
        ci.firstMember = static_cast<uint32_t>(doc_.memberNames_.size());
        ci.memberCount = static_cast<uint32_t>(count);
        for (int32_t i = 0; i < count; ++i) {
            std::string_view name;
            if (!LengthPrefixed(name, "member name")) return false;
            doc_.memberNames_.push_back(name);
        }
        const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                           type == RecordType::SystemClassWithMembersAndTypes;
        if (typed) {
            at_ = Offset();
            if (!Need(static_cast<size_t>(count), "member types")) return false;
            // All the kind bytes come first, then the extra data of those kinds that have some.
            // For a Primitive and a String member that is two kind bytes followed by one primitive
            // type byte, so p_ must skip the whole block before ReadMemberType runs.
            const uint8_t* kinds = p_;
            p_ += count;
            for (int32_t i = 0; i < count; ++i) {
                if (kinds[i] > uint8_t(BinaryType::PrimitiveArray))
                    return Fail("unknown member type " + std::to_string(kinds[i]));
                MemberType mt;
                if (!ReadMemberType(BinaryType(kinds[i]), mt)) return false;
                doc_.memberTypes_.push_back(mt);
            }
        } else {
            // No type information: the reader must know the class, as the formatter does.
            const ClassDesc* desc = nullptr;
            // The search does not stop at a match, so with two entries of the same name the later
            // one is used. The member search below works the same way.
            for (const auto& c : options_.knownClasses)
                if (c.name == ci.name) desc = &c;
            if (!desc)
                return Fail("class " + std::string(ci.name) + " is written without member types and is not known");
            for (int32_t i = 0; i < count; ++i) {
                // Types are matched by name and added in stream order, so the order of members in
                // the known class does not matter.
                const std::string_view name = doc_.memberNames_[ci.firstMember + i];
                const MemberDesc* m = nullptr;
                for (const auto& md : desc->members)
                    if (md.name == name) m = &md;
                if (!m)
                    return Fail("member " + std::string(name) + " of class " + std::string(ci.name) +
                                " is written without its type and is not known");
                doc_.memberTypes_.push_back(m->type);
            }
        }
        if (!ci.system) {
            at_ = Offset();
            if (!I32(ci.libraryId, "library id")) return false;
            // Records how many libraries had been read by now, so that BuildIndex can later tell
            // an earlier library from one that follows the class.
            ci.librariesBefore = static_cast<uint32_t>(doc_.libraries_.size());
        }
        doc_.classes_.push_back(ci);
        classIndex = static_cast<uint32_t>(doc_.classes_.size() - 1);
        // Registered before the member values are read, so a nested object can already use this
        // definition. This catches an id that defines two classes; BuildIndex finds the other
        // duplicates.
        if (!metadata_.emplace(id, classIndex).second) return Fail("object id " + std::to_string(id) + " used twice");
    }

    // A copy, not a reference: reading a nested class can grow classes_ and move its elements. The
    // member type below is copied for the same reason.
    const ClassInfo ci = doc_.classes_[classIndex];
    nrbf::Object o;
    o.kind = Object::Kind::Class;
    o.id = id;
    o.info = classIndex;
    o.first = static_cast<uint32_t>(doc_.values_.size());
    o.count = ci.memberCount;
    // Reserves all slots before any member is read, so an object's values stay contiguous. If an
    // object with 3 members starts at slot 0, an object nested in its second member starts at slot
    // 3.
    doc_.values_.resize(doc_.values_.size() + ci.memberCount);
    AddObject(o);
    for (uint32_t i = 0; i < ci.memberCount; ++i) {
        const MemberType mt = doc_.memberTypes_[ci.firstMember + i];
        Value v;
        // Primitive members are written as bare values without a record type byte; members of
        // other types are records of their own.
        if (mt.binary == BinaryType::Primitive) {
            if (!ReadPrimitive(mt.primitive, v, "member value")) return false;
        } else if (!ValueRecord(depth + 1, v, nullptr)) {
            return false;
        }
        // Addressed by index because a nested record may have resized values_ in the meantime.
        doc_.values_[o.first + i] = v;
    }
    return true;
}

// Finds the first pair not below (libraryId, 0), which is the wanted one if the id exists, as
// library ids are unique once BuildIndex has passed. An unknown id gives an empty view.
std::string_view Document::LibraryName(int32_t libraryId) const {
    auto it = std::lower_bound(librariesById_.begin(), librariesById_.end(), std::make_pair(libraryId, uint32_t(0)));
    if (it == librariesById_.end() || it->first != libraryId) return {};
    return libraries_[it->second].second;
}

bool Parser::StringRecord(int32_t& id) {
    nrbf::Object o;
    o.kind = Object::Kind::String;
    std::string_view text;
    if (!I32(o.id, "string id") || !LengthPrefixed(text, "string")) return false;
    // For strings, first and count are a byte offset and byte length in the input, not a range in
    // values_.
    o.first = static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(text.data()) - begin_);
    o.count = static_cast<uint32_t>(text.size());
    id = o.id;
    AddObject(o);
    return true;
}

// Handles the general array record, with a shape, a rank and a length per dimension. The elements
// are kept as one flat run, and singleDimension tells Binder whether they can be taken as a plain
// list.
bool Parser::BinaryArray(int depth, int32_t& id) {
    nrbf::Object o;
    uint8_t shape;
    int32_t rank;
    if (!I32(o.id, "array id") || !U8(shape, "array shape")) return false;
    id = o.id;
    if (shape > 5) return Fail("unknown array shape " + std::to_string(shape));
    at_ = Offset();
    if (!I32(rank, "array rank")) return false;
    if (rank < 1 || rank > 32) return Fail("array rank " + std::to_string(rank) + " out of range");
    uint64_t total = 1;
    for (int32_t i = 0; i < rank; ++i) {
        int32_t length;
        at_ = Offset();
        if (!I32(length, "array length")) return false;
        if (length < 0) return Fail("array length is negative (" + std::to_string(length) + ")");
        // Clamping at 2^32 keeps the product in 64 bits, since the next length is below 2^31.
        // Lengths of 2^20 and 2^20 clamp to 2^32 and fail below, while a later length of 0 still
        // brings the total to 0.
        total = std::min<uint64_t>(total * static_cast<uint64_t>(length), uint64_t(1) << 32);
    }
    if (total > 0xFFFFFFFFu) return Fail("array of more than 2^32 elements");
    if (!ArrayLength(total)) return false;
    // Shapes 3 to 5 carry one lower bound per dimension after the lengths. The bounds must be read
    // even though only their being zero matters, or the element type would be read from the wrong
    // place.
    const bool offsets = shape >= 3;
    bool zeroBounds = true;
    if (offsets) {
        for (int32_t i = 0; i < rank; ++i) {
            int32_t bound;
            if (!I32(bound, "array lower bound")) return false;
            zeroBounds = zeroBounds && bound == 0;
        }
    }
    o.singleDimension = rank == 1 && zeroBounds && shape != 2 && shape != 5;
    uint8_t bt;
    at_ = Offset();
    if (!U8(bt, "array element type")) return false;
    // Also keeps bt within kNames, which is indexed with it further down.
    if (bt > uint8_t(BinaryType::PrimitiveArray)) return Fail("unknown array element type " + std::to_string(bt));
    MemberType mt;
    if (!ReadMemberType(BinaryType(bt), mt)) return false;
    if (mt.binary == BinaryType::Primitive) {
        o.kind = Object::Kind::PrimitiveArray;
        return PrimitiveArrayData(o, mt.primitive, static_cast<uint32_t>(total));
    }
    o.kind = Object::Kind::ObjectArray;
    o.arrayOf = mt.binary;
    static constexpr std::string_view kNames[] = {"", "String", "Object", "", "", "Object[]", "String[]", "primitive[]"};
    doc_.typeNames_.push_back(mt.typeName.empty() ? kNames[bt] : mt.typeName);
    o.info = static_cast<uint32_t>(doc_.typeNames_.size() - 1);
    return ObjectArrayData(o, static_cast<uint32_t>(total), depth);
}

// Leaves the elements in the input and records where they start and how many bytes they take. The
// checks on the length precede any loop over it.
bool Parser::PrimitiveArrayData(nrbf::Object& o, PrimitiveType t, uint32_t length) {
    at_ = Offset();
    if (!IsPrimitiveValueType(t)) return Fail("invalid array element type " + std::to_string(int(t)));
    o.elementType = t;
    o.count = length;
    o.first = static_cast<uint32_t>(Offset());
    if (const size_t size = PrimitiveSize(t)) {
        // Multiplied in 64 bits, since a 32-bit product could wrap: 2^30 elements of 8 bytes would
        // come out as 0.
        const uint64_t bytes = static_cast<uint64_t>(length) * size;
        if (bytes > Remaining())
            return Fail("array of " + std::to_string(length) + " " + PrimitiveName(t) + " is beyond the " +
                        std::to_string(Remaining()) + " bytes that remain");
        p_ += bytes;
    } else {
        // Char and Decimal elements take at least one byte each, so this turns away impossible
        // lengths early. The loop then decodes each element, because that is the only way to
        // validate it and find where the array ends.
        if (length > Remaining())
            return Fail("array of " + std::to_string(length) + " " + PrimitiveName(t) + " is beyond the " +
                        std::to_string(Remaining()) + " bytes that remain");
        Value v;
        for (uint32_t i = 0; i < length; ++i)
            if (!ReadPrimitive(t, v, "array element")) return false;
    }
    o.bytes = static_cast<uint32_t>(Offset() - o.first);
    AddObject(o);
    return true;
}

// Fills a block of slots from element records, where one record may stand for a run of nulls. For
// length 5, a reference followed by a run of 4 moves i from 0 to 1 and then to 5.
bool Parser::ObjectArrayData(nrbf::Object& o, uint32_t length, int depth) {
    // Runs of nulls let a short stream declare long arrays: the meter bounds the slots.
    o.first = static_cast<uint32_t>(doc_.values_.size());
    o.count = length;
    doc_.values_.resize(doc_.values_.size() + length);
    AddObject(o);
    for (uint32_t i = 0; i < length;) {
        // Stays 0 unless ValueRecord reads a null run. ValueRecord refuses a run of 0, so 0 here
        // means a single value and i advances on every pass.
        uint32_t run = 0;
        Value v;
        if (!ValueRecord(depth + 1, v, &run)) return false;
        if (run) {
            // Compared with what is left, since i + run could overflow 32 bits.
            if (run > length - i)
                return Fail("run of " + std::to_string(run) + " nulls goes past the array's end");
            i += run;  // the slots are null already
        } else {
            doc_.values_[o.first + i] = v;
            ++i;
        }
    }
    return true;
}

// Reads one value in record form. An object written in place is stored like any other and becomes
// a reference to its id, so users of the document need not care where it was written. Class
// members pass a null nullRun, as a run cannot fill a single member.
bool Parser::ValueRecord(int depth, Value& out, uint32_t* nullRun) {
    for (;;) {
        at_ = Offset();
        uint8_t t;
        if (!U8(t, "member value")) return false;
        switch (RecordType(t)) {
        case RecordType::BinaryLibrary:
            if (!Library()) return false;
            // A library record may precede the value; it yields no value itself, so the loop goes
            // on to the next record.
            continue;
        case RecordType::MemberReference:
            out.tag = Value::Tag::Reference;
            return I32(out.ref, "reference id");
        case RecordType::ObjectNull: out.tag = Value::Tag::Null; return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            if (!nullRun) return Fail("a run of nulls outside an array");
            uint32_t count;
            if (t == uint8_t(RecordType::ObjectNullMultiple256)) {
                uint8_t c;
                if (!U8(c, "null count")) return false;
                count = c;
            } else {
                int32_t c;
                if (!I32(c, "null count")) return false;
                if (c < 0) return Fail("negative null count");
                count = static_cast<uint32_t>(c);
            }
            if (count == 0) return Fail("empty run of nulls");
            *nullRun = count;
            out.tag = Value::Tag::Null;
            return true;
        }
        case RecordType::MemberPrimitiveTyped: {
            uint8_t pt;
            if (!U8(pt, "primitive type")) return false;
            if (!IsPrimitiveValueType(PrimitiveType(pt)))
                return Fail("invalid primitive type " + std::to_string(pt) + " in a typed value");
            return ReadPrimitive(PrimitiveType(pt), out, "typed value");
        }
        case RecordType::MessageEnd:
        case RecordType::SerializedStreamHeader: return Fail(std::string("record ") + RecordName(t) + " inside an object");
        default: {
            int32_t id;
            if (!ObjectRecord(t, depth, id)) return false;
            out.tag = Value::Tag::Reference;
            out.ref = id;
            return true;
        }
        }
    }
}

// Builds the lookup tables and makes the checks that need the whole stream, since a reference may
// point to an object that comes later. The order matters: Find, used at the end, needs both id
// tables complete.
bool Parser::BuildIndex() {
    at_ = Offset();
    auto& byId = doc_.librariesById_;
    byId.reserve(doc_.libraries_.size());
    for (uint32_t i = 0; i < doc_.libraries_.size(); ++i) byId.emplace_back(doc_.libraries_[i].first, i);
    std::sort(byId.begin(), byId.end());
    for (size_t i = 1; i < byId.size(); ++i)
        if (byId[i].first == byId[i - 1].first)
            return Fail("library id " + std::to_string(byId[i].first) + " defined twice");
    for (const ClassInfo& ci : doc_.classes_) {
        if (ci.system) continue;
        auto it = std::lower_bound(byId.begin(), byId.end(), std::make_pair(ci.libraryId, uint32_t(0)));
        // The second part of each pair is the library's position in the stream. With
        // librariesBefore 2, positions 0 and 1 come before the class and position 2 is too late.
        if (it == byId.end() || it->first != ci.libraryId || it->second >= ci.librariesBefore)
            return Fail("class " + std::string(ci.name) + " names library " + std::to_string(ci.libraryId) +
                        ", which is not defined before it");
    }
    auto& objects = doc_.objects_;
    // Small positive ids get a directly indexed table whose size stays in proportion to the number
    // of objects; the rest go to a sorted list. With 10 objects the limit is 104, so id 103 is
    // dense and id 5000 or -7 is sparse. One huge id thus cannot force a huge table.
    const size_t denseLimit = objects.size() * 4 + 64;
    size_t denseSize = 0;
    for (const auto& o : objects)
        if (o.id > 0 && static_cast<size_t>(o.id) < denseLimit) denseSize = std::max(denseSize, size_t(o.id) + 1);
    doc_.dense_.assign(denseSize, 0);
    for (uint32_t i = 0; i < objects.size(); ++i) {
        const int32_t id = objects[i].id;
        if (id > 0 && static_cast<size_t>(id) < denseSize) {
            if (doc_.dense_[id]) return Fail("object id " + std::to_string(id) + " used twice");
            // Stored plus one, so that 0 can mean there is no object with this id.
            doc_.dense_[id] = i + 1;
        } else {
            doc_.sparse_.emplace_back(id, i);
        }
    }
    // Equal ids always land in the same table, so a check within each table finds every duplicate.
    // Here sorting puts them side by side, and Find's binary search needs the order too.
    std::sort(doc_.sparse_.begin(), doc_.sparse_.end());
    for (size_t i = 1; i < doc_.sparse_.size(); ++i)
        if (doc_.sparse_[i].first == doc_.sparse_[i - 1].first)
            return Fail("object id " + std::to_string(doc_.sparse_[i].first) + " used twice");
    for (const auto& v : doc_.values_)
        if (v.tag == Value::Tag::Reference && !doc_.Find(v.ref))
            return Fail("reference to object " + std::to_string(v.ref) + ", which the stream does not hold");
    if (!doc_.Root()) return Fail("root object " + std::to_string(doc_.rootId_) + " is missing");
    return true;
}

// Must split ids between the tables exactly as BuildIndex does. An id inside the dense range with
// no entry is missing for certain, so the sparse list is not searched for it.
const Object* Document::Find(int32_t id) const {
    if (id > 0 && static_cast<size_t>(id) < dense_.size()) {
        const uint32_t i = dense_[id];
        return i ? &objects_[i - 1] : nullptr;
    }
    auto it = std::lower_bound(sparse_.begin(), sparse_.end(), std::make_pair(id, uint32_t(0)));
    return it != sparse_.end() && it->first == id ? &objects_[it->second] : nullptr;
}

// The containers' allocators hold the raw pointer from meter_. Members are initialised in
// declaration order, so meter_ must be declared before them; with the meter on the heap, the
// pointer stays valid when the Document is moved.
Document::Document(std::unique_ptr<Meter> meter)
    : meter_(std::move(meter)),
      objects_(CountingAlloc<Object>(meter_.get())),
      dense_(CountingAlloc<uint32_t>(meter_.get())),
      sparse_(CountingAlloc<std::pair<int32_t, uint32_t>>(meter_.get())),
      classes_(CountingAlloc<ClassInfo>(meter_.get())),
      memberNames_(CountingAlloc<std::string_view>(meter_.get())),
      memberTypes_(CountingAlloc<MemberType>(meter_.get())),
      values_(CountingAlloc<Value>(meter_.get())),
      typeNames_(CountingAlloc<std::string_view>(meter_.get())),
      libraries_(CountingAlloc<std::pair<int32_t, std::string_view>>(meter_.get())),
      librariesById_(CountingAlloc<std::pair<int32_t, uint32_t>>(meter_.get())) {}

Result<Document> Document::Parse(std::span<const uint8_t> input, const ReadOptions& options) {
    // Keeps each offset and byte length within 31 bits, which the 32-bit fields of Object and the
    // packed Decimal rely on.
    if (input.size() > 0x7FFFFFFF) return Error{"stream larger than 2 GiB"};
    auto meter = std::make_unique<Meter>();
    // The limit grows with the input, so a short stream that declares long arrays runs into it.
    // The same meter later pays for Binder's copies.
    meter->limit = input.size() * kMemoryPerInputByte + kMemoryFixed;
    Document doc(std::move(meter));
    try {
        // First guesses that save early regrowth, capped so that a large input does not reserve
        // much up front. An 80-byte input reserves 14 objects and 24 values.
        doc.objects_.reserve(std::min<size_t>(input.size() / 8 + 4, 64));
        doc.values_.reserve(std::min<size_t>(input.size() / 4 + 4, 128));
        Parser parser(input, options, doc);
        if (!parser.Run()) return parser.TakeError();
    } catch (const OverBudget&) {
        return Error{"the stream needs more memory than " + std::to_string(kMemoryPerInputByte) +
                     " bytes per byte of its size"};
    }
    return doc;
}

std::string Document::Describe(const Object& o) const {
    switch (o.kind) {
    case Object::Kind::Class: return "an object of class " + std::string(Class(o).name);
    case Object::Kind::String: return "a string";
    case Object::Kind::PrimitiveArray: return std::string("an array of ") + PrimitiveName(o.elementType);
    case Object::Kind::ObjectArray: return "an array of " + std::string(ElementTypeName(o));
    }
    return "an object";
}

// ---------------------------------------------------------------------------------------------

namespace {
std::string Where(std::string_view what) { return std::string(what) + ": "; }
std::string DescribeValue(const Document& doc, const Value& v) {
    switch (v.tag) {
    case Value::Tag::Null: return "null";
    case Value::Tag::Primitive: return std::string("a ") + PrimitiveName(v.primitive) + " value";
    case Value::Tag::Reference: {
        const Object* o = doc.Find(v.ref);
        return o ? doc.Describe(*o) : "a missing object";
    }
    }
    return "?";
}
}  // namespace

Binder::Binder(const Document& doc) : doc_(doc) {}

// Counts bytes that a copy will take before it is made. One string or array can be referenced from
// many places and is copied for each, so the total can far exceed the input.
Status Binder::Charge(size_t bytes, std::string_view what) {
    if (!doc_.Memory().Take(bytes))
        return Error{Where(what) + "shared objects add up to more data than the stream can hold"};
    return Ok();
}

// Resolves a reference and puts its id on stack_ as the object now being read. Null gives a null
// pointer without an error and pushes nothing, nor does an error, so only a non-null result has an
// entry to undo.
Result<const Object*> Binder::Enter(const Value& v, std::string_view what) {
    if (v.tag == Value::Tag::Null) return static_cast<const Object*>(nullptr);
    if (v.tag != Value::Tag::Reference) return Error{Where(what) + "expected an object, found " + DescribeValue(doc_, v)};
    const Object* o = doc_.Find(v.ref);
    if (!o) return Error{Where(what) + "reference to missing object " + std::to_string(v.ref)};
    // The stack holds just the objects still open, so an object shared by two parents is accepted
    // once its first entry is gone; only an object inside itself is a cycle.
    if (std::find(stack_.begin(), stack_.end(), v.ref) != stack_.end())
        return Error{Where(what) + "cyclic reference to object " + std::to_string(v.ref)};
    if (stack_.size() >= 64) return Error{Where(what) + "objects nested too deep"};
    stack_.push_back(v.ref);
    return o;
}

Status Binder::ExpectClass(const Object& o, std::string_view className, std::string_view what) const {
    if (o.kind == Object::Kind::Class && doc_.Class(o).name == className) return Ok();
    return Error{Where(what) + "expected an object of class " + std::string(className) + ", found " + doc_.Describe(o)};
}

Result<int32_t> Binder::Int32(const Value& v, std::string_view what) const {
    if (v.tag == Value::Tag::Primitive && v.primitive == PrimitiveType::Int32) return v.AsInt32();
    return Error{Where(what) + "expected an Int32 value, found " + DescribeValue(doc_, v)};
}

// A null leaves out without a value, which keeps it distinct from an empty string. Malformed UTF-8
// is repaired and counted in textRepairs_, not refused.
Status Binder::String(const Value& v, std::optional<std::string>& out, std::string_view what) {
    if (v.tag == Value::Tag::Null) {
        out.reset();
        return Ok();
    }
    const Object* o = v.tag == Value::Tag::Reference ? doc_.Find(v.ref) : nullptr;
    if (!o || o->kind != Object::Kind::String)
        return Error{Where(what) + "expected a string, found " + DescribeValue(doc_, v)};
    const std::string_view text = doc_.Text(*o);
    const bool wellFormed = IsUtf8(text);
    // What std::string allocates past its inline buffer; a repair turns a byte into 3 at most.
    const size_t chars = wellFormed ? text.size() : text.size() * 3;
    // Charged before the copy, with one byte for the terminator. A valid text of 20 bytes costs
    // 21, a malformed one of 6 costs 6 * 3 + 1 = 19, and one of up to 15 characters costs nothing.
    if (auto s = Charge(chars > 15 ? chars + 1 : 0, what); !s) return s;
    if (wellFormed) {
        out.emplace(text);
    } else {
        out.emplace(ToUtf8(text));
        ++textRepairs_;
    }
    return Ok();
}

// Copies the elements out of the input in one block. Arrays with several dimensions or a non-zero
// lower bound are refused, since a plain vector could not show their layout.
Status Binder::Int32Array(const Value& v, std::optional<std::vector<int32_t>>& out, std::string_view what) {
    if (v.tag == Value::Tag::Null) {
        out.reset();
        return Ok();
    }
    const Object* o = v.tag == Value::Tag::Reference ? doc_.Find(v.ref) : nullptr;
    if (!o || o->kind != Object::Kind::PrimitiveArray || o->elementType != PrimitiveType::Int32 ||
        !o->singleDimension)
        return Error{Where(what) + "expected a one-dimensional Int32 array, found " + DescribeValue(doc_, v)};
    if (auto s = Charge(size_t(o->count) * sizeof(int32_t), what); !s) return s;
    auto& vec = out.emplace(o->count);
    const auto bytes = doc_.ArrayBytes(*o);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes. For 3 elements 12 bytes are copied, the size PrimitiveArrayData recorded.
    if (!bytes.empty()) std::memcpy(vec.data(), bytes.data(), bytes.size());
    return Ok();
}

// Returns the document's own slots without copying or charging, so the span is valid only as long
// as the document. Null runs are already expanded, so each element has its own slot.
Result<std::span<const Value>> Binder::ObjectArray(const Object& o, std::string_view what) {
    if (o.kind != Object::Kind::ObjectArray || !o.singleDimension)
        return Error{Where(what) + "expected a one-dimensional array of objects, found " + doc_.Describe(o)};
    return doc_.Values(o);
}

}  // namespace eng::nrbf
