/*
 * Keeps typed key-value settings in memory and mirrors them to one text file. Open reads the file
 * through Load and Parse, and the outcome decides whether writes may go to that path at all
 * (persist_). The setters go through Put, which changes the map, checks that the result could be
 * read back and then calls Save; the deletes call Save themselves. Save turns the whole map into
 * text and queues it on the DiskWriter, whose report comes back through a shared failure flag.
 * OnDisk() combines that flag with onDisk_, so a repeated call that changes nothing still writes
 * again after a failure.
 */
#include "engine/core/prefs.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/datafolder.h"
#include "engine/core/log.h"

// File layout, one entry a line, fields split by single spaces:
//   ENGPREFS 1
//   s <key> <text>      i <key> <int>      f <key> <float>
//   end <number of entries>
// Keys and texts are escaped so that they hold no space, control byte or newline; bytes from 0x80
// up are kept as they are, so UTF-8 stays readable. The end line catches a cut-off file.

namespace eng {
namespace {

constexpr std::string_view kHeader = "ENGPREFS 1";
constexpr std::string_view kEnd = "end";

using Map = std::map<std::string, std::variant<std::string, int, float>, std::less<>>;

// Appends to `out` without clearing it, so Serialize can build the file in one string. For
// example, the text "a b" followed by byte 0x01 becomes a\sb\x01.
void Escape(std::string_view in, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : in) {
        // The range test below needs the unsigned value: where char is signed, UTF-8 bytes from
        // 0x80 up are negative and would pass as control bytes.
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ' ': out += "\\s"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20 || u == 0x7f) {
                    out += "\\x";
                    out += kHex[u >> 4];
                    out += kHex[u & 15];
                } else {
                    out += c;
                }
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict: anything Escape would not have written is damage.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        auto u = static_cast<unsigned char>(in[i]);
        if (u < 0x20 || u == 0x7f) return false;
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // A backslash as the last character has nothing to escape, so the text was cut or edited.
        if (++i == in.size()) return false;
        switch (in[i]) {
            case '\\': out += '\\'; break;
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // `i` stands on the x, and two digits must follow it. In \x1f, i is 1 and the size
                // 4, so 3 characters are left, which is just enough.
                if (in.size() - i < 3) return false;
                int hi = HexDigit(in[i + 1]), lo = HexDigit(in[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// The whole text must be the number: "12x" fails on the end check, and a value out of range for T
// fails on the error code. `fmt` lets the float caller pass a chars_format, which the integer
// overloads don't take.
template <class T, class... Fmt>
bool ParseNumber(std::string_view s, T& v, Fmt... fmt) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, fmt...);
    return ec == std::errc() && end == s.data() + s.size();
}

template <class T>
void AppendNumber(std::string& out, T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back exactly
    out.append(buf, ec == std::errc() ? end : buf);
}

// Splits on single spaces; empty fields are kept (an empty key is a valid key).
std::vector<std::string_view> Fields(std::string_view line) {
    // The views point into `line`, so they are valid only as long as the text behind it. "s name "
    // gives "s", "name" and an empty third field, which is how an empty text is stored.
    std::vector<std::string_view> f;
    size_t start = 0;
    for (;;) {
        size_t sp = line.find(' ', start);
        f.push_back(line.substr(start, sp == std::string_view::npos ? std::string_view::npos : sp - start));
        if (sp == std::string_view::npos) return f;
        if (f.size() > 3) return f;  // already too many for any line
        start = sp + 1;
    }
}

// Fills `out` only if the whole text is valid. A failure at any line empties it and puts the
// reason in `why`, so a half-read store never reaches the caller.
bool Parse(std::string_view text, Map& out, std::string& why) {
    out.clear();
    if (text.empty() || text.back() != '\n') {
        why = "not ended by a newline";
        return false;
    }
    // Without this the final newline would yield one more, empty line, which would be refused as
    // text after the end line.
    text.remove_suffix(1);
    size_t lineNo = 0;
    bool ended = false;
    std::string key, str;
    while (true) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        ++lineNo;
        auto bad = [&](std::string_view what) {
            why = std::string(what) + " on line " + std::to_string(lineNo);
            out.clear();
            return false;
        };
        if (ended) return bad("text after the end line");
        // The header is compared whole, before any splitting, because it holds a space itself.
        if (lineNo == 1) {
            if (line != kHeader) return bad("bad header");
        } else {
            auto f = Fields(line);
            // Can't be mistaken for an entry: those have three fields and a tag of one character.
            if (f.size() == 2 && f[0] == kEnd) {
                size_t count = 0;
                // Comparing with the map's size counts lines correctly only because repeated keys
                // are refused below.
                if (!ParseNumber(f[1], count) || count != out.size()) return bad("bad entry count");
                ended = true;
            } else {
                if (f.size() != 3 || f[0].size() != 1) return bad("bad entry");
                // Tested before the insert, so exactly kMaxEntries entries load and one more
                // fails. Put allows the same number.
                if (out.size() >= Prefs::kMaxEntries) return bad("too many entries");
                if (!Unescape(f[1], key)) return bad("bad escape in key");
                if (out.count(key)) return bad("repeated key");
                switch (f[0][0]) {
                    case 's':
                        if (!Unescape(f[2], str)) return bad("bad escape in text");
                        out.emplace(key, str);
                        break;
                    case 'i': {
                        int v = 0;
                        if (!ParseNumber(f[2], v)) return bad("bad int");
                        out.emplace(key, v);
                        break;
                    }
                    case 'f': {
                        float v = 0.f;
                        if (!ParseNumber(f[2], v, std::chars_format::general)) return bad("bad float");
                        out.emplace(key, v);
                        break;
                    }
                    default: return bad("unknown entry type");
                }
            }
        }
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    if (!ended) {
        why = "no end line";
        out.clear();
        return false;
    }
    return true;
}

bool SameValue(const Map::mapped_type& a, const Map::mapped_type& b) {
    // A change of type is a change even when the numbers agree: int 1 and float 1 differ. It also
    // ensures that std::get<float>(b) below can't throw.
    if (a.index() != b.index()) return false;
    // Bitwise for floats: -0 is a change from 0, and NaN equals itself.
    if (auto* fa = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

constexpr const char* kDamagedCopy = "damaged";

CopyRule DamagedCopies() { return {"Prefs", Prefs::kKeptCopies, {}}; }

}  // namespace

Prefs& Prefs::Get() {
    static Prefs prefs;
    return prefs;
}

bool Prefs::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    persist_ = false;
    onDisk_ = false;
    // A new flag instead of a reset of the old one: a write queued before this Open still holds
    // the old flag, and its late report must not mark the new file as failed.
    writeFailed_ = std::make_shared<bool>(false);
    cleared_ = false;
    damagedInPlace_ = false;
    // A write of this file may still be on its way: read what it leaves.
    DiskWriter::Get().WaitFor(file_);
    // Copies from earlier starts beyond the bound go now, so the folder stays bounded.
    TrimCopies(file_, kDamagedCopy, kKeptCopies, DamagedCopies());
    return Load();
}

// Sets found_ on each path. persist_ becomes true here only for a file that was read or is
// missing; for a damaged one that is left to TryMoveDamagedAside.
bool Prefs::Load() {
    std::vector<uint8_t> bytes;
    std::string why;
    switch (ReadFileCapped(file_, kMaxFileBytes, bytes, &why)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Missing:
            Log("Prefs: no file at " + file_.string() + ", starting empty");
            found_ = Found::Missing;
            // onDisk_ stays false, so even DeleteAll on the empty store writes a file.
            persist_ = true;
            return true;
        case ReadStatus::TooLarge:
            found_ = Found::Damaged;
            MoveDamagedAside(why);
            return false;
        case ReadStatus::NotAFile:
        case ReadStatus::Failed:
            // Neither persist_ nor damagedInPlace_ is set, so Save refuses without retrying until
            // the next Open.
            found_ = Found::Unreadable;
            Log("Prefs: cannot read " + file_.string() + " (" + why + "), keeping changes in memory only");
            return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A file of zero bytes also ends up here, since it lacks the closing newline: it counts as
    // damaged, not as missing.
    if (!Parse(text, values_, why)) {
        found_ = Found::Damaged;
        MoveDamagedAside(why);
        return false;
    }
    found_ = Found::Read;
    persist_ = true;
    onDisk_ = true;
    return true;
}

void Prefs::MoveDamagedAside(std::string_view why) {
    values_.clear();
    // Kept as a copy because a later retry from Save logs the reason again, long after Load's
    // string is gone.
    damagedWhy_ = why;
    TryMoveDamagedAside();
}

bool Prefs::TryMoveDamagedAside() {
    std::error_code ec;
    // Gone since (the player may have moved it): nothing is left to overwrite.
    const bool gone = !std::filesystem::exists(std::filesystem::symlink_status(file_, ec)) && !ec;
    const auto aside = gone ? std::filesystem::path() : KeepAside(file_, kDamagedCopy, DamagedCopies());
    if (!gone && aside.empty()) {
        Log("Prefs: damaged file " + file_.string() + " (" + damagedWhy_ +
            ") could not be moved aside, keeping changes in memory until it can be");
        // persist_ is still false, which keeps Save from overwriting the damaged file; this flag
        // makes Save try the move again first.
        damagedInPlace_ = true;
        return false;
    }
    if (!gone)
        Log("Prefs: damaged file " + file_.string() + " (" + damagedWhy_ + "), moved to " + aside.string() +
            ", starting empty");
    damagedInPlace_ = false;
    persist_ = true;
    return true;
}

// Writes what Parse accepts, in the map's key order, so equal stores give equal text. A store with
// only the int vol = 3 becomes the lines "ENGPREFS 1", "i vol 3" and "end 1".
std::string Prefs::Serialize() const {
    std::string out;
    out += kHeader;
    out += '\n';
    for (auto& [key, value] : values_) {
        // Follows the order of the alternatives in Prefs::Value; reordering them there would write
        // wrong tags.
        char tag = value.index() == 0 ? 's' : value.index() == 1 ? 'i' : 'f';
        out += tag;
        out += ' ';
        Escape(key, out);
        out += ' ';
        if (auto* s = std::get_if<std::string>(&value)) Escape(*s, out);
        else if (auto* i = std::get_if<int>(&value)) AppendNumber(out, *i);
        else AppendNumber(out, std::get<float>(value));
        out += '\n';
    }
    out += kEnd;
    out += ' ';
    AppendNumber(out, values_.size());
    out += '\n';
    return out;
}

bool Prefs::Save() {
    if (!persist_ && damagedInPlace_) TryMoveDamagedAside();
    if (!persist_) {
        Log(file_.empty() ? std::string("Prefs: not saved, no file open")
                          : "Prefs: not saved, " + file_.string() + " is not writable by this store");
        return false;
    }
    const std::string text = Serialize();
    *writeFailed_ = false;
    // The report captures the flag and the path by value, not `this`, so it may arrive after the
    // store has been reopened or destroyed.
    DiskWriter::Get().Write(file_, std::vector<uint8_t>(text.begin(), text.end()),
                            [failed = writeFailed_, file = file_](bool written) {
                                *failed = !written;
                                if (!written) Log("Prefs: not saved to " + file.string());
                            });
    // Means queued, not yet written. If the write fails, the flag makes OnDisk() false and the
    // next call saves again.
    onDisk_ = true;
    return true;
}

// Changes the map first, since the limits apply to the serialized result, and undoes the change if
// it doesn't fit. Once accepted, the value stays in memory even when Save returns false.
bool Prefs::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    // An unchanged value costs no write, unless the store isn't on disk yet or its last write
    // failed.
    if (it != values_.end() && SameValue(it->second, value)) return OnDisk() || Save();
    std::optional<Value> old;
    if (it != values_.end()) {
        old = std::move(it->second);
        it->second = std::move(value);
    } else {
        it = values_.emplace(std::string(key), std::move(value)).first;
    }
    // Refuse what could not be read back: better one lost setting than a file that loads as damaged.
    if (values_.size() > kMaxEntries || Serialize().size() > kMaxFileBytes) {
        // Puts back the replaced value, or removes the key if it was new. With 10000 entries a new
        // key is refused, while changing an existing one still works if the size allows.
        if (old) it->second = std::move(*old);
        else values_.erase(it);
        Log("Prefs: refused to store a key of " + std::to_string(key.size()) + " bytes, the file would pass its size or entry limit");
        return false;
    }
    return Save();
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

int Prefs::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

bool Prefs::SetString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }
bool Prefs::SetInt(std::string_view key, int value) { return Put(key, value); }
bool Prefs::SetFloat(std::string_view key, float value) { return Put(key, value); }

bool Prefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Nothing to remove, but true must still mean that the store is on disk or queued, so an
    // earlier failed write is retried here.
    if (it == values_.end()) return OnDisk() || Save();
    values_.erase(it);
    return Save();
}

bool Prefs::DeleteAll() {
    // Set before the early return, so clearing an already empty store counts too.
    cleared_ = true;
    if (values_.empty()) return OnDisk() || Save();
    values_.clear();
    // Writes an empty store ending in "end 0" and doesn't delete the file, so a later Open finds
    // it as Read, not Missing.
    return Save();
}

}  // namespace eng
