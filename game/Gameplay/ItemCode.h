#pragma once
// The "|"-separated codes that vessels, plates and items carry. Customers, the bin and the
// lessons compare them as text, so a code is always written back byte for byte as it was built.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a vessel holds: the last field of its code ("Egg|Raw", "MiChickenSeiw|Done").
enum class VesselState { Empty, Set, Raw, Done, Burnt, Fail };

std::string_view StateName(VesselState s);
std::optional<VesselState> ParseState(std::string_view name);

class ItemCode {
public:
    static constexpr char kSeparator = '|';

    ItemCode() = default;
    ItemCode(std::initializer_list<std::string> fields) : fields_(fields) {}
    explicit ItemCode(std::vector<std::string> fields) : fields_(std::move(fields)) {}

    // Every field, empty ones included: "a||b" has three.
    static ItemCode Parse(std::string_view text);
    // name + "|" + state: the code of a vessel that holds something.
    static std::string Vessel(std::string_view item, VesselState state);

    size_t Size() const { return fields_.size(); }
    // Field i, or "" past the end.
    const std::string& Field(size_t i) const;
    // Field i as a whole number; fallback when it is missing or not wholly a number.
    int IntField(size_t i, int fallback = -1) const;
    // The last field as a vessel state, when it is one.
    std::optional<VesselState> State() const;

    ItemCode& Add(std::string field);
    ItemCode& Add(int field) { return Add(std::to_string(field)); }
    ItemCode& Set(size_t i, std::string field);

    // The matching rules codes share, on the text as carried.
    // part lies anywhere in code (the stage's wild and special codes); an empty part never does.
    static bool Contains(std::string_view code, std::string_view part) {
        return !part.empty() && code.find(part) != std::string_view::npos;
    }
    // A plate's code, or one that carries a plate: plates refuse it.
    static bool IsPlate(std::string_view code) { return Contains(code, kPlate); }
    static constexpr std::string_view kPlate = "Dish";
    // The cookie jar's item, compared whole.
    static bool IsCookies(std::string_view code) { return code == kCookies; }
    static constexpr std::string_view kCookies = "Cookies";
    // A vessel's content cooked through, alone or on a plate: "BigPorkSeiw|Done".
    static bool IsDone(std::string_view code) { return Contains(code, "|Done"); }
    // An empty bowl, before anything is in it.
    static bool IsEmptyBowl(std::string_view code) { return code == kBowl; }
    static constexpr std::string_view kBowl = "Bowl";
    // A noodle soup poured last into the bowl: "thick_soup", "clear_soup".
    static bool IsSoup(std::string_view code) { return Contains(code, "_soup"); }
    // A closed bowl still to be fried in the pan: "MiChickenSeiw_Raw".
    static bool IsForPan(std::string_view code) { return Contains(code, "_Raw"); }
    // A bowl's dish without its "_" suffix: "MiChickenSeiw_Raw" gives "MiChickenSeiw".
    static std::string_view BowlDish(std::string_view code) { return code.substr(0, code.find('_')); }
    // The omelette stall's endless sources: a side item for the pan ("Setter|Oil"), a paste
    // for a plate ("Paste|Sauce") and the rice pot ("Rice").
    static bool IsSetter(std::string_view code) { return Contains(code, "Setter|"); }
    static bool IsPaste(std::string_view code) { return Contains(code, "Paste|"); }
    static bool IsRice(std::string_view code) { return code == kRice; }
    static constexpr std::string_view kRice = "Rice";
    // A congee cup, empty ("Cup|-") or filled ("Cup|Rice"): cups refuse it.
    static bool IsCup(std::string_view code) { return Contains(code, kCup); }
    // field stands whole between two separators: an inner field, as an omelette menu names its egg.
    static bool HasInnerField(std::string_view code, std::string_view field) {
        const std::string inner = std::string(1, kSeparator) + std::string(field) + kSeparator;
        return code.find(inner) != std::string_view::npos;
    }
    // The code past its first field: what a plate takes of a menu ("Dish|A|Done" gives "A|Done").
    static std::string_view PastFirstField(std::string_view code) { return code.substr(code.find(kSeparator) + 1); }
    static constexpr std::string_view kCup = "Cup";

    std::string Text() const;
    operator std::string() const { return Text(); }
    bool operator==(const ItemCode&) const = default;

private:
    std::vector<std::string> fields_;
};
