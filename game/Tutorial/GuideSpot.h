#pragma once
// What a lesson guide stands on, for every stall, and where a stall's scene part puts it: the
// lessons list their guides as spots, the scene part gives the stall's layout, and PlaceGuide
// makes one out of the other.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/math.h"

struct GuideSpot {
    enum class Kind {
        Order, Ingredient, Vessel, Bowl, Clock, Plate, Customer, SideItem, Tray, Slot, SlotClock, Steamer,
        SteamerClock, Baskets, Plating, Serving
    };
    Kind kind = Kind::Order;
    std::vector<int> index;  // the place, buttons, plate, side item, tray item or slot; several: all of them

    int First() const { return index.empty() ? -1 : index.front(); }
    bool operator==(const GuideSpot&) const = default;

    static GuideSpot Of(Kind k, std::vector<int> i = {}) { return {k, std::move(i)}; }
    static GuideSpot Order() { return {Kind::Order, {}}; }
    static GuideSpot Ingredient(int i) { return {Kind::Ingredient, {i}}; }
    static GuideSpot Vessel() { return {Kind::Vessel, {}}; }
    static GuideSpot Clock() { return {Kind::Clock, {}}; }
    static GuideSpot Plate(int p = 0) { return {Kind::Plate, {p}}; }
    static GuideSpot Customer() { return {Kind::Customer, {}}; }
    static GuideSpot SideItem(int s = 0) { return {Kind::SideItem, {s}}; }
};

// A guide's tap area in the world.
struct GuideArea {
    eng::Vec2 at;
    eng::Vec2 size{1, 1};
};

// A stall's places for its guides: for each kind, the area of index i (-1 when the spot names
// none).
using GuideLayout = std::map<GuideSpot::Kind, std::function<GuideArea(int)>>;

// The spot's area in the stall's layout; a spot of several indices is guided by the box round
// all their areas. A kind the layout lacks stands at the origin.
GuideArea PlaceGuide(const GuideLayout& layout, const GuideSpot& spot);
