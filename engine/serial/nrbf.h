#pragma once
// MS-NRBF object streams, the format of .NET's binary formatter.
//
// Writer: emits records one by one into a byte buffer; the caller decides the object order and
// hands out ids from the writer's one counter, so the output can match the formatter's byte for
// byte (objects reached through a member are referenced and written after the object that holds
// them, in the order they were first referenced).
//
// Reader: parses a whole stream into a Document (objects by id, class metadata, member values),
// checking every length against the bytes that remain and every reference against the ids
// present. Strings and primitive arrays are views into the input, which must outlive the Document.
// Binder then copies values out with type checks and cycle detection.
//
// Memory: every byte the Document's containers really allocate is counted, and what Binder copies
// out is charged to the same meter, against kMemoryPerInputByte bytes per input byte plus
// kMemoryFixed. A stream that needs more is refused, so no input (runs of nulls standing for long
// arrays, shared objects copied many times) can take more than that multiple of its size. Every
// step is linear in the input, or n log n.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng::nrbf {

struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

using Status = Result<std::monostate>;
inline Status Ok() { return Status(std::monostate{}); }

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The type a class records for one member. `typeName` is used by SystemClass and Class;
// `primitive` by Primitive and PrimitiveArray.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view typeName;

    static constexpr MemberType Int32() { return {BinaryType::Primitive, PrimitiveType::Int32, {}}; }
    static constexpr MemberType String() { return {BinaryType::String, PrimitiveType::None, {}}; }
    static constexpr MemberType Int32Array() { return {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}}; }
    static constexpr MemberType ClassOf(std::string_view name) { return {BinaryType::Class, PrimitiveType::None, name}; }
};

struct MemberDesc {
    std::string_view name;
    MemberType type;
};

// A serializable class as the writer emits it, and the member types the reader falls back on
// for class records that carry none (ClassWithMembers, written with TypesWhenNeeded).
struct ClassDesc {
    std::string_view name;
    std::span<const MemberDesc> members;
};

// Primitive-array element size in bytes; 0 for the variable-size types (Char, Decimal) and for
// the types that are not array elements.
size_t PrimitiveSize(PrimitiveType t);
const char* PrimitiveName(PrimitiveType t);

// ---------------------------------------------------------------------------------------------
// Writer

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    // Ids come from one counter, starting at 1.
    int32_t NewId() { return ++lastId_; }

    void Header(int32_t rootId);
    void Library(int32_t libraryId, std::string_view name);
    // A ClassWithMembersAndTypes the first time `cls` is written, a ClassWithId afterwards.
    // Class-typed members name `libraryId` as their library. Member values follow.
    void ClassRecord(const ClassDesc& cls, int32_t objectId, int32_t libraryId);

    // Member values, in the class's member order.
    void Int32(int32_t v) { Put32(static_cast<uint32_t>(v)); }
    // A null string is an ObjectNull; a value equal to one already written is a MemberReference
    // to it (equal values stand for one string object); otherwise a new BinaryObjectString.
    void String(const std::optional<std::string>& s);
    void String(std::string_view s);
    void String(const std::string& s) { String(std::string_view(s)); }
    void String(const char* s) { String(std::string_view(s)); }
    void Reference(int32_t id);
    void Null() { Put8(uint8_t(RecordType::ObjectNull)); }
    // `count` consecutive null array elements, as the formatter groups them.
    void Nulls(uint32_t count);

    // Whole objects written after the one that references them.
    void Int32Array(int32_t id, std::span<const int32_t> values);
    // BinaryArray header of a one-dimensional array of `className`; `length` elements follow.
    void ClassArray(int32_t id, int32_t length, std::string_view className, int32_t libraryId);

    void End() { Put8(uint8_t(RecordType::MessageEnd)); }

private:
    void Put8(uint8_t v) { out_.push_back(v); }
    void Put32(uint32_t v);
    void PutBytes(const void* p, size_t n);
    void PutLengthPrefixed(std::string_view s);

    std::vector<uint8_t>& out_;
    int32_t lastId_ = 0;
    std::vector<std::pair<const ClassDesc*, int32_t>> metadata_;
    std::vector<std::pair<std::string_view, int32_t>> strings_;  // views into the caller's values
};

// ---------------------------------------------------------------------------------------------
// Reader

struct Value {
    enum class Tag : uint8_t { Null, Primitive, Reference };
    Tag tag = Tag::Null;
    PrimitiveType primitive = PrimitiveType::None;
    int32_t ref = 0;      // Reference: the object id
    uint64_t bits = 0;    // Primitive: the raw little-endian value (Char: the code point;
                          // Decimal: input offset << 32 | length of its text)
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
};

struct ClassInfo {
    std::string_view name;
    int32_t libraryId = 0;       // 0 for system classes
    uint32_t librariesBefore = 0;  // libraries defined before this class record
    bool system = false;
    uint32_t firstMember = 0;    // into Document::memberNames_/memberTypes_
    uint32_t memberCount = 0;
};

struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Kind::Class;
    PrimitiveType elementType = PrimitiveType::None;  // PrimitiveArray
    BinaryType arrayOf = BinaryType::Object;          // ObjectArray: declared element type
    bool singleDimension = true;                      // arrays: rank 1, lower bound 0
    int32_t id = 0;
    uint32_t info = 0;     // Class: index of its ClassInfo; ObjectArray: index of the element type name
    uint32_t first = 0;    // Class/ObjectArray: first value; String/PrimitiveArray: input offset
    uint32_t count = 0;    // values, string bytes or array elements
    uint32_t bytes = 0;    // PrimitiveArray: size of its data in the input
};

struct ReadOptions {
    // Member types for class records that carry none; such a class must be listed here.
    std::span<const ClassDesc> knownClasses;
    int maxDepth = 32;
    // Elements per array; a reader of one known record sets what fits it.
    uint32_t maxArrayLength = 0xFFFFFFFFu;
};

// The reader's memory, input bytes not included.
inline constexpr size_t kMemoryPerInputByte = 16;
inline constexpr size_t kMemoryFixed = 64 * 1024;

// Counts the bytes allocated through CountingAlloc and what Binder charges, against one limit.
struct Meter {
    size_t used = 0;
    size_t peak = 0;
    size_t limit = 0;
    bool Take(size_t bytes) {
        if (bytes > limit - used) return false;
        used += bytes;
        peak = std::max(peak, used);
        return true;
    }
};

// Thrown by CountingAlloc past the limit; caught by Document::Parse only.
struct OverBudget {};

template <class T>
struct CountingAlloc {
    using value_type = T;
    Meter* meter;
    explicit CountingAlloc(Meter* m) : meter(m) {}
    template <class U>
    CountingAlloc(const CountingAlloc<U>& o) : meter(o.meter) {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T) || !meter->Take(n * sizeof(T))) throw OverBudget{};
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) {
        meter->used -= n * sizeof(T);
        std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const CountingAlloc<U>& o) const { return meter == o.meter; }
};
template <class T>
using CVec = std::vector<T, CountingAlloc<T>>;

// Whether `s` is well-formed UTF-8 (no overlongs, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view s);
// `s` as .NET's reader decodes it, made well-formed: an incomplete sequence at the very end is
// dropped (the reader does the same), any other ill-formed part becomes U+FFFD per maximal
// subpart (where the reader refuses the whole stream).
std::string ToUtf8(std::string_view s);

class Document {
public:
    static Result<Document> Parse(std::span<const uint8_t> input, const ReadOptions& options = {});

    Document(Document&&) = default;
    Document& operator=(Document&&) = default;

    int32_t RootId() const { return rootId_; }
    const Object* Find(int32_t id) const;
    const Object* Root() const { return Find(rootId_); }

    const ClassInfo& Class(const Object& o) const { return classes_[o.info]; }
    std::string_view LibraryName(int32_t libraryId) const;
    std::string_view MemberName(const ClassInfo& c, uint32_t i) const { return memberNames_[c.firstMember + i]; }
    const MemberType& MemberTypeOf(const ClassInfo& c, uint32_t i) const { return memberTypes_[c.firstMember + i]; }
    std::span<const Value> Values(const Object& o) const { return {values_.data() + o.first, o.count}; }
    std::string_view Text(const Object& o) const {
        return {reinterpret_cast<const char*>(input_.data()) + o.first, o.count};
    }
    std::span<const uint8_t> ArrayBytes(const Object& o) const { return input_.subspan(o.first, o.bytes); }
    std::string_view ElementTypeName(const Object& o) const { return typeNames_[o.info]; }
    size_t InputSize() const { return input_.size(); }
    size_t ObjectCount() const { return objects_.size(); }
    // Bytes counted so far (containers now, their peak, and Binder's charges) and the limit.
    Meter& Memory() const { return *meter_; }

    // A readable name of what an object is, for error messages.
    std::string Describe(const Object& o) const;

private:
    friend class Parser;
    explicit Document(std::unique_ptr<Meter> meter);
    // The meter stays put when the Document moves, so the containers' allocators keep pointing at it.
    std::unique_ptr<Meter> meter_;
    std::span<const uint8_t> input_;
    int32_t rootId_ = 0;
    CVec<Object> objects_;
    CVec<uint32_t> dense_;                          // id -> objects_ index + 1, small ids
    CVec<std::pair<int32_t, uint32_t>> sparse_;     // sorted (id, index), other ids
    CVec<ClassInfo> classes_;
    CVec<std::string_view> memberNames_;
    CVec<MemberType> memberTypes_;
    CVec<Value> values_;
    CVec<std::string_view> typeNames_;
    CVec<std::pair<int32_t, std::string_view>> libraries_;    // in stream order
    CVec<std::pair<int32_t, uint32_t>> librariesById_;        // sorted (id, index into libraries_)
};

// Copies values out of a Document into plain C++ values. Every copy is charged, in the bytes it
// allocates, to the Document's meter, so shared objects cannot multiply into huge copies. Text
// that is not well-formed UTF-8 is copied out as ToUtf8 makes it, and counted.
class Binder {
public:
    explicit Binder(const Document& doc);

    const Document& Doc() const { return doc_; }

    // The object a value refers to, entering it for cycle detection (Leave when done). A null
    // value gives nullptr.
    Result<const Object*> Enter(const Value& v, std::string_view what);
    void Leave() { stack_.pop_back(); }
    // Checks that `o` is an instance of `className`.
    Status ExpectClass(const Object& o, std::string_view className, std::string_view what) const;

    Result<int32_t> Int32(const Value& v, std::string_view what) const;
    Status String(const Value& v, std::optional<std::string>& out, std::string_view what);
    Status Int32Array(const Value& v, std::optional<std::vector<int32_t>>& out, std::string_view what);
    // The elements of a one-dimensional object array (a class array, object[] or the like).
    Result<std::span<const Value>> ObjectArray(const Object& o, std::string_view what);

    // `bytes` that the caller allocates for what it copies out.
    Status Charge(size_t bytes, std::string_view what);
    // Strings that were not well-formed UTF-8, and so were copied out changed.
    int TextRepairs() const { return textRepairs_; }

private:
    const Document& doc_;
    std::vector<int32_t> stack_;
    int textRepairs_ = 0;
};

}  // namespace eng::nrbf
