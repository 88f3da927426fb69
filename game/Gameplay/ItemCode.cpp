/*
 * Splits item codes into fields at the separator, reads a field as text, number or state, and
 * joins the fields again. Text gives back exactly what Parse was given, since empty fields are
 * kept.
 */
#include "game/Gameplay/ItemCode.h"

#include <array>
#include <charconv>

namespace {
// Indexed by the value of VesselState, so the order here must match the enum.
constexpr std::array<std::string_view, 6> kStateNames = {"Empty", "Set", "Raw", "Done", "Burnt", "Fail"};
}

std::string_view StateName(VesselState s) { return kStateNames[static_cast<size_t>(s)]; }

std::optional<VesselState> ParseState(std::string_view name) {
    for (size_t i = 0; i < kStateNames.size(); ++i)
        if (kStateNames[i] == name) return static_cast<VesselState>(i);
    return std::nullopt;
}

ItemCode ItemCode::Parse(std::string_view text) {
    ItemCode code;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(kSeparator, from);
        if (at == std::string_view::npos) {
            code.fields_.emplace_back(text.substr(from));
            break;
        }
        code.fields_.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    return code;
}

std::string ItemCode::Vessel(std::string_view item, VesselState state) {
    std::string out(item);
    out += kSeparator;
    out += StateName(state);
    return out;
}

const std::string& ItemCode::Field(size_t i) const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    return i < fields_.size() ? fields_[i] : kNone;
}

int ItemCode::IntField(size_t i, int fallback) const {
    const std::string& s = Field(i);
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // The number must fill the whole field: "12" gives 12, while "12a", an empty field and a value
    // too large for int give fallback.
    return !s.empty() && ec == std::errc() && p == end ? v : fallback;
}

std::optional<VesselState> ItemCode::State() const {
    if (fields_.empty()) return std::nullopt;
    return ParseState(fields_.back());
}

ItemCode& ItemCode::Add(std::string field) {
    fields_.push_back(std::move(field));
    return *this;
}

ItemCode& ItemCode::Set(size_t i, std::string field) {
    // Any gap is filled with empty fields: Set(3, "x") on "a|b" gives "a|b||x".
    if (i >= fields_.size()) fields_.resize(i + 1);
    fields_[i] = std::move(field);
    return *this;
}

std::string ItemCode::Text() const {
    std::string out;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i) out += kSeparator;
        out += fields_[i];
    }
    return out;
}
