/*
 * Converts a PlayerForm to and from a .NET binary formatter (NRBF) stream. Saving runs one Encode
 * twice, first to count the bytes and then to fill a buffer of that size. Loading tries
 * FastReader, which accepts the formatter's usual layout in a single pass, and turns to the
 * general parser when it declines. The general path looks members up by name, so it copes with
 * reordered or extra ones. The member tables, the field tables and the hand-written value order in
 * Encode and FastReader describe the same layout and must change together.
 */
#include "game/Main/PlayerForm.h"

#include <cstring>

using eng::nrbf::Binder;
using eng::nrbf::ClassDesc;
using eng::nrbf::Document;
using eng::nrbf::Error;
using eng::nrbf::MemberDesc;
using eng::nrbf::MemberType;
using eng::nrbf::Object;
using eng::nrbf::Result;
using eng::nrbf::Status;
using eng::nrbf::Value;
using eng::nrbf::Writer;

namespace {

// The order here is the order of the values in the stream. Moving a row without moving its partner
// in kFormFields, and the matching steps in Encode and FastReader, would put values into the wrong
// fields.
constexpr MemberDesc kPlayerFormMembers[] = {
    {"udid", MemberType::String()},       {"playerID", MemberType::String()},
    {"playTime", MemberType::Int32()},    {"lastSaveTime", MemberType::String()},
    {"name", MemberType::String()},       {"gender", MemberType::Int32()},
    {"hairID", MemberType::Int32()},      {"hairColor", MemberType::Int32()},
    {"skinID", MemberType::Int32()},      {"clothID", MemberType::Int32()},
    {"apronID", MemberType::Int32()},     {"question", MemberType::String()},
    {"coin", MemberType::Int32()},        {"candy", MemberType::Int32()},
    {"stageUnlock", MemberType::Int32()}, {"baseTutorial", MemberType::Int32()},
    {"stageInfo", MemberType::ClassOf("StageInfo[]")},
};
// The four arrays stand between unlockNum and tutorialCount, which is why both one-pass loops
// handle tutorialCount after the arrays.
constexpr MemberDesc kStageInfoMembers[] = {
    {"stageID", MemberType::Int32()},          {"placeID", MemberType::Int32()},
    {"unlockNum", MemberType::Int32()},        {"stageScore", MemberType::Int32Array()},
    {"stagePoints", MemberType::Int32Array()}, {"clearStars", MemberType::Int32Array()},
    {"upgradeLevel", MemberType::Int32Array()}, {"tutorialCount", MemberType::Int32()},
};
constexpr ClassDesc kPlayerForm{"PlayerForm", kPlayerFormMembers};
constexpr ClassDesc kStageInfo{"StageInfo", kStageInfoMembers};
constexpr ClassDesc kKnownClasses[] = {kPlayerForm, kStageInfo};

// How each member is bound; indexes match the member tables above.
struct FormField {
    // Names the member in error messages.
    const char* what;
    // A row sets text or number, never both; the row with neither is stageInfo, which BindStages
    // reads.
    std::optional<std::string> PlayerForm::*text;
    int32_t PlayerForm::*number;
};
constexpr FormField kFormFields[] = {
    {"PlayerForm.udid", &PlayerForm::udid, nullptr},
    {"PlayerForm.playerID", &PlayerForm::playerID, nullptr},
    {"PlayerForm.playTime", nullptr, &PlayerForm::playTime},
    {"PlayerForm.lastSaveTime", &PlayerForm::lastSaveTime, nullptr},
    {"PlayerForm.name", &PlayerForm::name, nullptr},
    {"PlayerForm.gender", nullptr, &PlayerForm::gender},
    {"PlayerForm.hairID", nullptr, &PlayerForm::hairID},
    {"PlayerForm.hairColor", nullptr, &PlayerForm::hairColor},
    {"PlayerForm.skinID", nullptr, &PlayerForm::skinID},
    {"PlayerForm.clothID", nullptr, &PlayerForm::clothID},
    {"PlayerForm.apronID", nullptr, &PlayerForm::apronID},
    {"PlayerForm.question", &PlayerForm::question, nullptr},
    {"PlayerForm.coin", nullptr, &PlayerForm::coin},
    {"PlayerForm.candy", nullptr, &PlayerForm::candy},
    {"PlayerForm.stageUnlock", nullptr, &PlayerForm::stageUnlock},
    {"PlayerForm.baseTutorial", nullptr, &PlayerForm::baseTutorial},
    {"PlayerForm.stageInfo", nullptr, nullptr},
};
struct StageField {
    const char* what;
    // Exactly one of array and number is set in each row, and BindStageInfo picks the reading
    // method by that.
    std::optional<RecordInts> StageInfo::*array;
    int32_t StageInfo::*number;
};
constexpr StageField kStageFields[] = {
    {"StageInfo.stageID", nullptr, &StageInfo::stageID},
    {"StageInfo.placeID", nullptr, &StageInfo::placeID},
    {"StageInfo.unlockNum", nullptr, &StageInfo::unlockNum},
    {"StageInfo.stageScore", &StageInfo::stageScore, nullptr},
    {"StageInfo.stagePoints", &StageInfo::stagePoints, nullptr},
    {"StageInfo.clearStars", &StageInfo::clearStars, nullptr},
    {"StageInfo.upgradeLevel", &StageInfo::upgradeLevel, nullptr},
    {"StageInfo.tutorialCount", nullptr, &StageInfo::tutorialCount},
};

// Index of member `name` in `members`, trying the usual position first; -1 when unknown.
template <size_t N>
int FindMember(const MemberDesc (&members)[N], std::string_view name, uint32_t usual) {
    // Files in the usual member order match here at once; the scan below serves files whose
    // members stand elsewhere.
    if (usual < N && members[usual].name == name) return static_cast<int>(usual);
    for (size_t i = 0; i < N; ++i)
        if (members[i].name == name) return static_cast<int>(i);
    return -1;
}

// Goes through the members the file has, so one that is absent keeps the value a new StageInfo
// starts with.
Status BindStageInfo(Binder& b, const Object& o, StageInfo& out) {
    if (auto s = b.ExpectClass(o, "StageInfo", "PlayerForm.stageInfo element"); !s) return s;
    const Document& doc = b.Doc();
    const auto& ci = doc.Class(o);
    const auto values = doc.Values(o);
    for (uint32_t i = 0; i < ci.memberCount; ++i) {
        const int f = FindMember(kStageInfoMembers, doc.MemberName(ci, i), i);
        // A member this record doesn't know is skipped, not treated as an error.
        if (f < 0) continue;
        const StageField& field = kStageFields[f];
        if (field.number) {
            auto v = b.Int32(values[i], field.what);
            if (!v) return v.error();
            out.*field.number = *v;
        } else {
            auto target = b.Enter(values[i], field.what);  // for cycle and reference checks
            if (!target) return target.error();
            // Leaves straight away because Int32Array reads the same value itself; a null was
            // never entered, so there is nothing to leave.
            if (*target) b.Leave();
            std::optional<std::vector<int32_t>> read;
            if (auto s = b.Int32Array(values[i], read, field.what); !s) return s;
            // Checked before emplace, since RecordInts can hold no more than kCapacity values. Too
            // long an array fails the read instead of being cut short.
            if (read && read->size() > RecordInts::kCapacity)
                return Error{std::string(field.what) + ": " + std::to_string(read->size()) +
                             " entries, more than the " + std::to_string(RecordInts::kCapacity) +
                             " this record can have"};
            if (read) (out.*field.array).emplace(*read);
            else (out.*field.array).reset();
        }
    }
    return eng::nrbf::Ok();
}

Status BindStages(Binder& b, const Value& v, std::optional<std::vector<std::optional<StageInfo>>>& out) {
    auto arr = b.Enter(v, "PlayerForm.stageInfo");
    if (!arr) return arr.error();
    // A null list is valid and differs from an empty one: out ends up without a value.
    if (!*arr) {
        out.reset();
        return eng::nrbf::Ok();
    }
    const Object& a = **arr;
    auto elems = b.ObjectArray(a, "PlayerForm.stageInfo");
    if (!elems) return elems.error();
    // Arrays declared with another element kind pass here, and BindStageInfo then checks the class
    // of each element.
    if (a.arrayOf == eng::nrbf::BinaryType::Class && b.Doc().ElementTypeName(a) != "StageInfo")
        return Error{"PlayerForm.stageInfo: expected an array of StageInfo, found " + b.Doc().Describe(a)};
    // The memory is charged before the list is allocated, so a length beyond the budget is refused
    // without allocating it.
    if (auto s = b.Charge(elems->size() * sizeof(std::optional<StageInfo>), "PlayerForm.stageInfo"); !s) return s;
    auto& list = out.emplace(elems->size());
    for (size_t i = 0; i < elems->size(); ++i) {
        auto e = b.Enter((*elems)[i], "PlayerForm.stageInfo element");
        if (!e) return Error{"element " + std::to_string(i) + ": " + e.error().message};
        // A null element keeps its place as an empty entry, so the stalls after it keep their
        // indexes. It was not entered, so Leave is skipped.
        if (!*e) continue;
        // The stall is built inside the list and filled in place. An error abandons the whole
        // read, which is why these returns need no matching Leave.
        if (auto s = BindStageInfo(b, **e, list[i].emplace()); !s)
            return Error{"element " + std::to_string(i) + ": " + s.error().message};
        b.Leave();
    }
    b.Leave();
    return eng::nrbf::Ok();
}

}  // namespace

const ClassDesc& PlayerFormClass() { return kPlayerForm; }
const ClassDesc& StageInfoClass() { return kStageInfo; }

namespace {

// The formatter's layout of this record, written and read in one pass each. The writer below
// gives exactly the bytes the formatter gives; the reader takes exactly that layout (any library
// name) and leaves everything else to the general reader, which gives the same result for it.

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

// A class record as the generic writer emits it, past its record type and object id: constant,
// since the library id is always kLibraryId.
std::vector<uint8_t> ClassBlob(const ClassDesc& cls) {
    std::vector<uint8_t> out;
    Writer w(out);
    w.ClassRecord(cls, 1, kLibraryId);
    // Cuts off the record type (1 byte) and the object id (4 bytes), which Encode and FastReader
    // handle themselves.
    out.erase(out.begin(), out.begin() + 5);
    return out;
}
const std::vector<uint8_t>& FormBlob() {
    // Built on first use and then shared by Encode and FastReader, so what is written and what is
    // expected can't drift apart.
    static const std::vector<uint8_t> blob = ClassBlob(kPlayerForm);
    return blob;
}
const std::vector<uint8_t>& StageBlob() {
    static const std::vector<uint8_t> blob = ClassBlob(kStageInfo);
    return blob;
}
// Encode copies these 17 bytes to the front of the stream and FastReader demands them unchanged.
constexpr uint8_t kHeader[] = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::string_view kStageInfoName = "StageInfo";

// Size of a text with its length prefix, which holds 7 bits per byte: 127 bytes need a 1-byte
// prefix and take 128, while 128 bytes need 2 and take 130.
size_t PrefixedSize(size_t n) {
    size_t k = 1;
    for (size_t v = n; v >= 0x80; v >>= 7) ++k;
    return k + n;
}

// Counts first, then writes into a buffer of exactly that size: one allocation.
struct CountSink {
    // Each method must add exactly what its namesake in WriteSink writes; a count that is too
    // small would let the second pass run past the buffer.
    size_t n = 0;
    void u8(uint8_t) { ++n; }
    void i32(int32_t) { n += 4; }
    void raw(const void*, size_t len) { n += len; }
    void lp(std::string_view s) { n += PrefixedSize(s.size()); }
};
struct WriteSink {
    // Moves forward with each write and checks no limit, relying on the size CountSink found for
    // the same form and texts.
    uint8_t* p;
    void u8(uint8_t v) { *p++ = v; }
    void i32(int32_t v) {
        // Copies the machine's own byte order, which must be little-endian to match the format.
        std::memcpy(p, &v, 4);
        p += 4;
    }
    void raw(const void* d, size_t len) {
        // An empty text or array may have a null data pointer, which memcpy must not be given even
        // for zero bytes.
        if (len) std::memcpy(p, d, len);
        p += len;
    }
    void lp(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // Low 7 bits go first, and the top bit says another byte follows. A length of 300 becomes
        // AC 02: 300 & 0x7F is 2C, plus the top bit, and 300 >> 7 is 2.
        while (n >= 0x80) {
            u8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<uint8_t>(n));
        raw(s.data(), s.size());
    }
};

// Writes a run of empty entries in its shortest form: 1 null takes one byte, 3 take two bytes, 300
// take five, and a run of 0 writes nothing.
template <class Sink>
void Nulls(Sink& o, uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        o.u8(uint8_t(eng::nrbf::RecordType::ObjectNull));
    } else if (count < 256) {
        o.u8(uint8_t(eng::nrbf::RecordType::ObjectNullMultiple256));
        o.u8(static_cast<uint8_t>(count));
    } else {
        o.u8(uint8_t(eng::nrbf::RecordType::ObjectNullMultiple));
        o.i32(static_cast<int32_t>(count));
    }
}

// Ids as the formatter hands them out: in the order objects are first met.
template <class Sink>
void Encode(Sink& o, const PlayerForm& f, const std::optional<std::string>* const (&texts)[5]) {
    o.raw(kHeader, sizeof kHeader);
    o.u8(12);
    o.i32(kLibraryId);
    o.lp(kSaveLibraryName);
    o.u8(5);
    o.i32(kRootId);
    o.raw(FormBlob().data(), FormBlob().size());
    // Ids continue from the library's 2. With five different texts and ten full stalls, the texts
    // get 3 to 7, the list 8, the stalls 9 to 18 and their arrays 19 to 58.
    int32_t last = kLibraryId;
    std::pair<std::string_view, int32_t> seen[5];
    int seenCount = 0;
    auto text = [&](const std::optional<std::string>& t) {
        if (!t) return o.u8(10);
        // A text equal to an earlier one is written as a reference to it. If udid and playerID are
        // both "a", the first gets id 3 and the second is just a reference to 3.
        for (int i = 0; i < seenCount; ++i)
            if (seen[i].first == *t) {
                o.u8(9);
                return o.i32(seen[i].second);
            }
        seen[seenCount++] = {*t, ++last};
        o.u8(6);
        o.i32(last);
        o.lp(*t);
    };
    // From here the values follow kPlayerFormMembers one by one; texts holds the five strings in
    // that same relative order.
    text(*texts[0]);
    text(*texts[1]);
    o.i32(f.playTime);
    text(*texts[2]);
    text(*texts[3]);
    for (int32_t v : {f.gender, f.hairID, f.hairColor, f.skinID, f.clothID, f.apronID}) o.i32(v);
    text(*texts[4]);
    for (int32_t v : {f.coin, f.candy, f.stageUnlock, f.baseTutorial}) o.i32(v);
    if (!f.stageInfo) {
        // A null in place of the list, then the end mark, since no further objects follow.
        o.u8(10);
        o.u8(11);
        return;
    }
    const auto& stages = *f.stageInfo;
    // The root holds just a reference to the list; the list's own record comes after the root's
    // and repeats the id.
    const int32_t arrayId = ++last;
    o.u8(9);
    o.i32(arrayId);
    o.u8(7);
    o.i32(arrayId);
    o.u8(0);
    o.i32(1);
    o.i32(static_cast<int32_t>(stages.size()));
    o.u8(4);
    o.lp(kStageInfoName);
    o.i32(kLibraryId);
    // Empty entries are counted until a filled one or the end is reached. For stall, empty, empty,
    // stall this gives a reference, one run of 2 and a second reference.
    uint32_t nulls = 0;
    for (const auto& st : stages) {
        if (!st) {
            ++nulls;
            continue;
        }
        Nulls(o, nulls);
        nulls = 0;
        o.u8(9);
        o.i32(++last);
    }
    Nulls(o, nulls);
    // This pass visits the filled stalls in the same order as the references above, so counting on
    // from arrayId gives each the id already promised for it.
    int32_t stageId = arrayId;
    bool first = true;
    for (const auto& st : stages) {
        if (!st) continue;
        ++stageId;
        // The first filled stall carries the full class description; later ones name that stall's
        // id, arrayId + 1, and borrow its description.
        if (first) {
            o.u8(5);
            o.i32(stageId);
            o.raw(StageBlob().data(), StageBlob().size());
        } else {
            o.u8(1);
            o.i32(stageId);
            o.i32(arrayId + 1);
        }
        first = false;
        o.i32(st->stageID);
        o.i32(st->placeID);
        o.i32(st->unlockNum);
        for (const auto* a : {&st->stageScore, &st->stagePoints, &st->clearStars, &st->upgradeLevel}) {
            // Hands out the array's id now; the contents follow after all the stalls, as the last
            // loop writes them.
            if (*a) {
                o.u8(9);
                o.i32(++last);
            } else {
                o.u8(10);
            }
        }
        o.i32(st->tutorialCount);
    }
    // The last stall's id is where the array references began counting, so adding 1 per array in
    // the same order gives matching ids. With no filled stall, nothing is written here.
    int32_t arrId = stageId;
    for (const auto& st : stages) {
        if (!st) continue;
        for (const auto* a : {&st->stageScore, &st->stagePoints, &st->clearStars, &st->upgradeLevel}) {
            if (!*a) continue;
            o.u8(15);
            o.i32(++arrId);
            o.i32(static_cast<int32_t>((*a)->size()));
            o.u8(8);
            o.raw((*a)->data(), (*a)->size() * sizeof(int32_t));
        }
    }
    o.u8(11);
}

// The one-pass reader: false means "not the formatter's own layout", never "damaged".
class FastReader {
public:
    explicit FastReader(std::span<const uint8_t> in) : p_(in.data()), e_(in.data() + in.size()) {}

    // On false the form may be half filled, so the caller has to drop it. Each id must be the next
    // one in sequence, which keeps the reader as strict about order as Encode is.
    bool Read(PlayerForm& f, PlayerFormReadReport& report) {
        if (!Expect(kHeader, sizeof kHeader) || !Byte(12) || !Int(kLibraryId)) return false;
        std::string_view name;
        // The library name is read past but not compared; the class descriptions have to match
        // byte for byte.
        if (!Prefixed(name) || !Byte(5) || !Int(kRootId) || !Expect(FormBlob().data(), FormBlob().size())) return false;
        last_ = kLibraryId;
        if (!Text(f.udid, report) || !Text(f.playerID, report) || !I32(f.playTime) ||
            !Text(f.lastSaveTime, report) || !Text(f.name, report))
            return false;
        for (int32_t* v : {&f.gender, &f.hairID, &f.hairColor, &f.skinID, &f.clothID, &f.apronID})
            if (!I32(*v)) return false;
        if (!Text(f.question, report)) return false;
        for (int32_t* v : {&f.coin, &f.candy, &f.stageUnlock, &f.baseTutorial})
            if (!I32(*v)) return false;
        uint8_t t;
        if (!U8(t)) return false;
        if (t == 10) {
            f.stageInfo.reset();
            // Bytes left over after the end mark also mean this is not the expected layout.
            return Byte(11) && p_ == e_;
        }
        const int32_t arrayId = last_ + 1;
        int32_t length;
        std::string_view elementType;
        if (t != 9 || !Int(arrayId) || !Byte(7) || !Int(arrayId) || !Byte(0) || !Int(1) || !I32(length) ||
            length < 0 || static_cast<uint32_t>(length) > kMaxRecordArray || !Byte(4) || !Prefixed(elementType) ||
            elementType != kStageInfoName || !Int(kLibraryId))
            return false;
        last_ = arrayId;
        bool present[kMaxRecordArray] = {};
        // The loop header does not advance i: a reference moves it by 1 and a run of nulls by its
        // length.
        for (int32_t i = 0; i < length;) {
            if (!U8(t)) return false;
            uint32_t run = 0;
            if (t == 9) {
                if (!Int(last_ + 1)) return false;
                ++last_;
                present[i++] = true;
                continue;
            }
            if (t == 10) {
                run = 1;
            } else if (t == 13) {
                uint8_t n;
                if (!U8(n)) return false;
                run = n;
            } else if (t == 14) {
                int32_t n;
                if (!I32(n) || n < 0) return false;
                run = static_cast<uint32_t>(n);
            } else {
                return false;
            }
            // A run must move forward and stay inside the list: with length 10 and i at 8, a run
            // of 3 is refused because 2 entries remain.
            if (run == 0 || run > static_cast<uint32_t>(length - i)) return false;
            i += static_cast<int32_t>(run);
        }
        // The list is the read's one heap block: the arrays are held inside its stages.
        auto& list = f.stageInfo.emplace(static_cast<size_t>(length));
        report.peakBytes += static_cast<size_t>(length) * sizeof(std::optional<StageInfo>);
        // Holds pointers into the stages, four at most for each. They stay valid because the list
        // already has its full size and is not resized later.
        std::optional<RecordInts>* arrays[kMaxRecordArray * 4];
        int arrayCount = 0;
        int32_t stageId = arrayId;
        for (int32_t i = 0; i < length; ++i) {
            if (!present[i]) continue;
            ++stageId;
            // True for the first filled stall, which must bring the class description the others
            // refer to.
            if (stageId == arrayId + 1) {
                if (!Byte(5) || !Int(stageId) || !Expect(StageBlob().data(), StageBlob().size())) return false;
            } else if (!Byte(1) || !Int(stageId) || !Int(arrayId + 1)) {
                return false;
            }
            StageInfo& s = list[static_cast<size_t>(i)].emplace();
            if (!I32(s.stageID) || !I32(s.placeID) || !I32(s.unlockNum)) return false;
            for (auto* a : {&s.stageScore, &s.stagePoints, &s.clearStars, &s.upgradeLevel}) {
                if (!U8(t)) return false;
                // The freshly built stall already has this array empty, so a null needs no further
                // work and uses no id.
                if (t == 10) continue;
                if (t != 9 || !Int(last_ + 1)) return false;
                ++last_;
                arrays[arrayCount++] = a;
            }
            if (!I32(s.tutorialCount)) return false;
        }
        int32_t arrId = stageId;
        for (int k = 0; k < arrayCount; ++k) {
            int32_t n;
            // Array records must come in the order their references were met, so arrays[k] belongs
            // to the k-th record. The bytes left are checked before anything is copied.
            if (!Byte(15) || !Int(++arrId) || !I32(n) || n < 0 || static_cast<uint32_t>(n) > kMaxRecordArray ||
                !Byte(8) || static_cast<size_t>(e_ - p_) < static_cast<size_t>(n) * 4)
                return false;
            // Straight from the input, which need not be aligned for int32_t, one value at a time:
            // a string copy of a few dozen bytes is the slowest way on some processors.
            RecordInts& a = arrays[k]->emplace();
            a.resize(static_cast<size_t>(n));
            int32_t* values = a.data();
            const uint8_t* from = p_;
            for (size_t j = 0; j < static_cast<size_t>(n); ++j) std::memcpy(values + j, from + j * 4, 4);
            p_ += static_cast<size_t>(n) * 4;
        }
        return Byte(11) && p_ == e_;
    }

private:
    bool U8(uint8_t& v) {
        if (p_ == e_) return false;
        v = *p_++;
        return true;
    }
    bool I32(int32_t& v) {
        if (e_ - p_ < 4) return false;
        std::memcpy(&v, p_, 4);
        p_ += 4;
        return true;
    }
    // Moves past the byte even when it differs, which does no harm because a mismatch ends the
    // whole read.
    bool Byte(uint8_t want) { return p_ != e_ && *p_++ == want; }
    bool Int(int32_t want) {
        int32_t v;
        return I32(v) && v == want;
    }
    bool Expect(const uint8_t* d, size_t n) {
        if (static_cast<size_t>(e_ - p_) < n || std::memcmp(p_, d, n) != 0) return false;
        p_ += n;
        return true;
    }
    bool Prefixed(std::string_view& s) {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b;
            // A fifth byte may add just 3 bits, keeping the length within 31 bits; having no top
            // bit, it also ends the loop.
            if (!U8(b) || (shift == 28 && b > 0x07)) return false;
            // Reverses the prefix WriteSink writes: AC 02 gives 44 from the first byte plus 2 <<
            // 7, or 256, which makes 300.
            n |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // A length beyond the remaining input is refused before a view is made from it.
        if (n > static_cast<size_t>(e_ - p_)) return false;
        s = std::string_view(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return true;
    }
    bool Text(std::optional<std::string>& out, PlayerFormReadReport& report) {
        uint8_t t;
        if (!U8(t)) return false;
        std::string_view text;
        if (t == 10) {
            out.reset();
            return true;
        }
        if (t == 9) {
            int32_t id;
            if (!I32(id)) return false;
            int i = 0;
            while (i < seenCount_ && seen_[i].second != id) ++i;
            // A reference may point to a text already read, not to one further on.
            if (i == seenCount_) return false;
            text = seen_[i].first;
        } else {
            if (t != 6 || !Int(last_ + 1) || !Prefixed(text) || seenCount_ == 5) return false;
            // Stores the raw bytes as a view into the input, so the input must outlive the reader.
            // A later reference to a malformed text is repaired and counted again.
            seen_[seenCount_++] = {text, ++last_};
        }
        if (eng::nrbf::IsUtf8(text)) {
            out.emplace(text);
        } else {
            out.emplace(eng::nrbf::ToUtf8(text));
            ++report.textRepairs;
        }
        // Texts up to 15 bytes are taken to fit inside the string object; a 20-byte text adds 21,
        // its characters and the terminator.
        if (out->size() > 15) report.peakBytes += out->size() + 1;
        return true;
    }

    const uint8_t* p_;
    const uint8_t* e_;
    int32_t last_ = 0;
    std::pair<std::string_view, int32_t> seen_[5];
    int seenCount_ = 0;
};

}  // namespace

std::vector<uint8_t> SerializePlayerForm(const PlayerForm& form) {
    // Well-formed copies of the texts that are not, so the peer can read everything we write.
    std::optional<std::string> fixed[5];
    // Encode takes the texts by position, so this order must stay udid, playerID, lastSaveTime,
    // name, question.
    const std::optional<std::string>* texts[5] = {&form.udid, &form.playerID, &form.lastSaveTime, &form.name,
                                                  &form.question};
    for (int i = 0; i < 5; ++i)
        if (*texts[i] && !eng::nrbf::IsUtf8(**texts[i])) {
            fixed[i] = eng::nrbf::ToUtf8(**texts[i]);
            // Points at the repaired copy and leaves the caller's form unchanged; fixed has to
            // live until both passes are done.
            texts[i] = &fixed[i];
        }
    CountSink count;
    Encode(count, form, texts);
    std::vector<uint8_t> out(count.n);
    WriteSink w{out.data()};
    // Must get the same form and texts as the counting pass, since the buffer has room for exactly
    // that result.
    Encode(w, form, texts);
    return out;
}

Result<PlayerForm> DeserializePlayerForm(std::span<const uint8_t> bytes, PlayerFormReadReport* report) {
    PlayerForm form;
    PlayerFormReadReport fast;
    // Refusal is no verdict on the file: the general reader starts over from the same bytes with a
    // form of its own, and any error the caller sees comes from there.
    if (FastReader(bytes).Read(form, fast)) {
        if (report) *report = fast;
        return form;
    }
    return DeserializePlayerFormGeneral(bytes, report);
}

Result<PlayerForm> DeserializePlayerFormGeneral(std::span<const uint8_t> bytes, PlayerFormReadReport* report) {
    eng::nrbf::ReadOptions options;
    options.knownClasses = kKnownClasses;
    // Gives the general parser the same list limit as FastReader applies.
    options.maxArrayLength = kMaxRecordArray;
    auto doc = Document::Parse(bytes, options);
    // Returns before Done exists, so the caller's report is left as it was when parsing fails.
    if (!doc) return doc.error();
    struct Done {
        const Document& doc;
        const Binder* b;
        PlayerFormReadReport* report;
        // Fills the report on every return after this point, errors included. Done is declared
        // after doc and b, so it is destroyed before them and can still read both.
        ~Done() {
            if (!report) return;
            report->peakBytes = doc.Memory().peak;
            report->textRepairs = b ? b->TextRepairs() : 0;
        }
    };
    Binder b(*doc);
    Done done{*doc, &b, report};
    Value rootRef;
    // A hand-made reference to the root id lets the root pass through the same Enter checks as any
    // nested object.
    rootRef.tag = Value::Tag::Reference;
    rootRef.ref = doc->RootId();
    auto root = b.Enter(rootRef, "root object");
    if (!root) return root.error();
    if (auto s = b.ExpectClass(**root, "PlayerForm", "root object"); !s) return s.error();

    PlayerForm form;
    const auto& ci = doc->Class(**root);
    const auto values = doc->Values(**root);
    // Binds the members the file has; one that is missing keeps the value a new PlayerForm starts
    // with, and an unknown one is skipped.
    for (uint32_t i = 0; i < ci.memberCount; ++i) {
        const int f = FindMember(kPlayerFormMembers, doc->MemberName(ci, i), i);
        if (f < 0) continue;
        const FormField& field = kFormFields[f];
        if (field.number) {
            auto v = b.Int32(values[i], field.what);
            if (!v) return v.error();
            form.*field.number = *v;
        } else if (field.text) {
            if (auto s = b.String(values[i], form.*field.text, field.what); !s) return s.error();
        } else if (auto s = BindStages(b, values[i], form.stageInfo); !s) {
            return s.error();
        }
    }
    return form;
}

StageInfo FreshStageInfo(int stall) {
    StageInfo s;
    s.stageID = stall;
    // placeID and unlockNum start at -1 and are both set by PlayerData::UpdateBuyStore.
    s.placeID = -1;
    s.unlockNum = -1;
    // Ten zeros, one per stage. PlayerData indexes these arrays by stage without checking their
    // length, so they must not be shorter than its stage range.
    s.stageScore.emplace(10, 0);
    s.stagePoints.emplace(10, 0);
    s.clearStars.emplace(10, 0);
    s.upgradeLevel.emplace(4, 0);
    s.tutorialCount = 0;
    return s;
}
