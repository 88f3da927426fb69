/*
 * Sizes and places the children of rows, columns and grids, and fits rects to their content. A
 * rebuild first runs the fitters from the leaves up, then the groups from the top down, and does
 * both twice. Measuring goes down the tree, because a nested group's preferred size is computed
 * from its own children. Placement goes through one helper that pins a child to its parent's top
 * left corner. No results are cached here: each step reads the current rect sizes, so the order of
 * the steps affects the outcome.
 */
#include "engine/core/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Axis 0 is x and 1 is y, which lets one body of code serve both rows and columns. This overload
// returns a reference, so it can be assigned to.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Alignment as fractions: across from the left, down from the top.
Vec2 AlignFrac(TextAnchor a) {
    // Depends on TextAnchor listing three values per row from the top left. MiddleRight is 5,
    // giving 5 % 3 = 2 and 5 / 3 = 1, so {1, 0.5}.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Places a child from the parent's left (axis 0) or top (axis 1) edge; size < 0 keeps its size.
void SetChild(RectTransform& rt, int axis, float pos, float size) {
    // The size is read before the anchors move and written back after, since a size delta only
    // equals the size once both anchors share a point.
    if (rt.anchorMin() != Vec2{0, 1} || rt.anchorMax() != Vec2{0, 1}) {
        const Vec2 cur = rt.size();
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({0, 1});
        rt.SetSizeDelta(cur);
    }
    if (size >= 0) {
        Vec2 sd = rt.sizeDelta();
        At(sd, axis) = size;
        rt.SetSizeDelta(sd);
    }
    // Layout positions grow downwards but anchored y grows upwards, hence the minus sign, and the
    // pivot is measured from the bottom, hence 1 - pivot.y. With pos 10, size 40 and a centred
    // pivot, x becomes 30 and y becomes -30.
    const float s = At(rt.sizeDelta(), axis);
    Vec2 ap = rt.anchoredPosition();
    if (axis == 0) ap.x = pos + s * rt.pivot().x;
    else ap.y = -pos - s * (1 - rt.pivot().y);
    rt.SetAnchoredPosition(ap);
}

bool Ignored(const GameObject& g) {
    for (auto* le : g.GetComponents<LayoutElement>())
        if (le->enabled() && le->ignoreLayout) return true;
    return false;
}

// The first enabled group decides; a second one on the same object is neither measured nor run.
LayoutGroup* GroupOn(const GameObject& g) {
    for (auto* lg : g.GetComponents<LayoutGroup>())
        if (lg->enabled()) return lg;
    return nullptr;
}
}  // namespace

// Returns the children in tree order, which is the order they are laid out in. Skipped children
// take neither room nor spacing. The pointers are not owned and last only as long as the children
// do.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (!gameObject()) return out;
    for (auto& ch : transform().children()) {
        if (!ch->activeSelf() || ch->destroyed() || Ignored(*ch)) continue;
        if (auto* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

Vec2 PreferredSizeOf(const RectTransform& rt) {
    const GameObject* go = rt.gameObject();
    if (!go) return {0, 0};
    // -1 marks an axis no LayoutElement has set. Each axis is settled alone: an element with only
    // preferredWidth 80 on a label gives 80 wide and the label's own height. When several elements
    // set the same axis, the last one wins.
    Vec2 out{-1, -1};
    for (auto* le : go->GetComponents<LayoutElement>()) {
        if (!le->enabled()) continue;
        if (le->preferredWidth >= 0) out.x = le->preferredWidth;
        if (le->preferredHeight >= 0) out.y = le->preferredHeight;
    }
    if (out.x < 0 || out.y < 0) {
        Vec2 p{0, 0};
        // A group takes precedence over graphics on the same object, so a panel's background
        // sprite does not affect its size. Without a group, the largest graphic on each axis
        // counts.
        if (LayoutGroup* g = GroupOn(*go)) {
            p = g->PreferredSize();
        } else {
            for (auto* gr : go->GetComponents<Graphic>()) {
                if (!gr->enabled()) continue;
                const Vec2 s = gr->PreferredSize();
                p = {std::max(p.x, s.x), std::max(p.y, s.y)};
            }
        }
        if (out.x < 0) out.x = p.x;
        if (out.y < 0) out.y = p.y;
    }
    return out;
}

// ---------- rows and columns ----------

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    // main is the axis the children are stacked along, cross the other one. ctrl is indexed by
    // axis, so width is 0 and height is 1.
    const int main = vertical() ? 1 : 0, cross = 1 - main;
    const bool ctrl[2] = {childControlWidth, childControlHeight};
    const auto kids = LayoutChildren();
    float sum = 0, maxCross = 0;
    for (auto* k : kids) {
        const Vec2 pref = (ctrl[0] || ctrl[1]) ? PreferredSizeOf(*k) : Vec2{};
        const Vec2 cur = k->size();
        // A child whose size is not controlled counts with its current size. Three children 50
        // wide, with spacing 10 and padding 5 on each side, need 150 + 20 + 10 = 180.
        sum += ctrl[main] ? At(pref, main) : At(cur, main);
        maxCross = std::max(maxCross, ctrl[cross] ? At(pref, cross) : At(cur, cross));
    }
    // The empty check matters: size() - 1 is unsigned and would wrap round at zero.
    if (!kids.empty()) sum += spacing * static_cast<float>(kids.size() - 1);
    const float padH = padding.left + padding.right, padV = padding.top + padding.bottom;
    Vec2 out;
    At(out, main) = sum + (main == 0 ? padH : padV);
    At(out, cross) = maxCross + (cross == 0 ? padH : padV);
    return out;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const int main = vertical() ? 1 : 0, cross = 1 - main;
    const bool ctrl[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const auto kids = LayoutChildren();
    if (kids.empty()) return;
    const Vec2 size = rectTransform()->size();
    const Vec2 padStart{padding.left, padding.top};
    const Vec2 avail{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const Vec2 align = AlignFrac(childAlignment);
    const size_t n = kids.size();

    std::vector<Vec2> pref(n), cur(n);
    // len is the child's own length and slot the room it is given along the main axis. They differ
    // when a child that may not be resized gets a share of the extra room.
    std::vector<float> len(n), slot(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        pref[i] = (ctrl[0] || ctrl[1]) ? PreferredSizeOf(*kids[i]) : Vec2{};
        cur[i] = kids[i]->size();
        len[i] = ctrl[main] ? At(pref[i], main) : At(cur[i], main);
        total += len[i];
    }
    total += spacing * static_cast<float>(n - 1);
    const float extra = At(avail, main) - total;
    float block = 0;
    for (size_t i = 0; i < n; ++i) {
        slot[i] = len[i];
        // Spare room is shared equally. With 200 available, two children of 50 and spacing 10,
        // extra is 90 and each slot 95: controlled children grow to 95, others stay at 50 inside
        // it. When extra is negative nothing shrinks and the children overflow.
        if (expand[main] && extra > 0) {
            slot[i] += extra / static_cast<float>(n);
            if (ctrl[main]) len[i] = slot[i];
        }
        block += slot[i];
    }
    block += spacing * static_cast<float>(n - 1);

    // Aligns the whole block in what is left. In the same example without expansion, centring
    // starts it (200 - 110) * 0.5 = 45 after the padding. A block too long for the room makes this
    // negative, so a centred one spills over both ends.
    float pos = At(padStart, main) + (At(avail, main) - block) * At(align, main);
    for (size_t i = 0; i < n; ++i) {
        float crossLen = At(cur[i], cross);
        // A controlled child fills the cross axis when expanded, else takes its preferred size
        // capped to the room. An uncontrolled child keeps its size even if it is larger.
        if (ctrl[cross]) crossLen = expand[cross] ? At(avail, cross) : std::min(At(pref[i], cross), At(avail, cross));
        const float crossPos = At(padStart, cross) + (At(avail, cross) - crossLen) * At(align, cross);
        SetChild(*kids[i], main, pos + (slot[i] - len[i]) * At(align, main), ctrl[main] ? len[i] : -1);
        SetChild(*kids[i], cross, crossPos, ctrl[cross] ? crossLen : -1);
        pos += slot[i] + spacing;
    }
}

// ---------- grid ----------

void GridLayoutGroup::Grid(int n, int& cols, int& rows) const {
    const Vec2 size = rectTransform()->size();
    const float w = size.x - padding.left - padding.right, h = size.y - padding.top - padding.bottom;
    auto fit = [](float space, float cell, float gap) {
        // Stops a division by zero or a negative step. Arrange later clamps this huge count to the
        // number of children.
        if (cell + gap <= 0) return 1 << 20;
        // k cells need k * cell + (k - 1) * gap, so k is at most (space + gap) / (cell + gap).
        // With space 320, cells of 100 and gaps of 10 that is 330 / 110 = 3. The small addend
        // keeps float rounding from losing a cell that just fits.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    auto ceilDiv = [](int a, int b) { return std::max(1, (a + b - 1) / b); };
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rows = ceilDiv(n, cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = ceilDiv(n, rows);
    } else if (startAxis == Axis::Horizontal) {
        cols = fit(w, cellSize.x, spacing.x);
        rows = ceilDiv(n, cols);
    } else {
        rows = fit(h, cellSize.y, spacing.y);
        cols = ceilDiv(n, rows);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    // A flexible grid asks for a near square along its start axis instead of repeating its present
    // width: 10 children ask for 4 columns. The count on the other axis still comes from the
    // current rect through Grid.
    if (constraint == Constraint::Flexible && startAxis == Axis::Horizontal)
        cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    if (constraint == Constraint::Flexible && startAxis == Axis::Vertical)
        rows = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    if (n == 0) cols = rows = 0;
    auto span = [](int k, float cell, float gap) { return k > 0 ? static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap : 0.f; };
    return {padding.left + padding.right + span(cols, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange() {
    const auto kids = LayoutChildren();
    const int n = static_cast<int>(kids.size());
    // Also guards the clamps below, which need an upper bound of at least 1.
    if (n == 0) return;
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    int usedCols, usedRows;
    // Counts only the cells in use, so alignment works on the real block: 2 children where 5
    // columns fit make a block of 2 by 1, not 5 by 1.
    if (startAxis == Axis::Horizontal) {
        usedCols = std::clamp(cols, 1, n);
        usedRows = std::clamp(rows, 1, (n + usedCols - 1) / usedCols);
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedCols = std::clamp(cols, 1, (n + usedRows - 1) / usedRows);
    }
    const Vec2 size = rectTransform()->size();
    const Vec2 avail{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float blockW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
    const float blockH = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const Vec2 align = AlignFrac(childAlignment);
    const float x0 = padding.left + (avail.x - blockW) * align.x;
    const float y0 = padding.top + (avail.y - blockH) * align.y;
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // Cells fill along startAxis first, with y counted from the top, and are then mirrored for
        // the other corners. In 3 columns child 3 lands at x 0, y 1; starting from the upper right
        // turns x into 2.
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % usedCols;
            y = i / usedCols;
        } else {
            y = i % usedRows;
            x = i / usedRows;
        }
        if (flipX) x = usedCols - 1 - x;
        if (flipY) y = usedRows - 1 - y;
        SetChild(*kids[static_cast<size_t>(i)], 0, x0 + static_cast<float>(x) * (cellSize.x + spacing.x), cellSize.x);
        SetChild(*kids[static_cast<size_t>(i)], 1, y0 + static_cast<float>(y) * (cellSize.y + spacing.y), cellSize.y);
    }
}

// ---------- fitter and rebuild ----------

void ContentSizeFitter::Fit() {
    RectTransform* rt = rectTransform();
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // Both axes use one measurement taken before either is set, so a height that depends on the
    // new width is only seen by a later Fit.
    const Vec2 p = PreferredSizeOf(*rt);
    if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(Axis::Horizontal, p.x);
    if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(Axis::Vertical, p.y);
}

namespace {
void FitUp(GameObject& go) {
    if (!go.activeSelf() || go.destroyed()) return;
    // Children are fitted first because a parent's preferred size may use their current sizes.
    for (auto& ch : go.transform().children()) FitUp(*ch);
    for (auto* f : go.GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->Fit();
}
void ArrangeDown(GameObject& go) {
    if (!go.activeSelf() || go.destroyed()) return;
    // Runs before the children are visited, since a nested group arranges within the size its
    // parent has just given it.
    if (LayoutGroup* g = GroupOn(go)) g->Arrange();
    for (auto& ch : go.transform().children()) ArrangeDown(*ch);
}
}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform* rt) {
    if (!rt || !rt->gameObject() || !rt->gameObject()->activeInHierarchy()) return;
    GameObject& go = *rt->gameObject();
    // Arranging can change a width that a preferred height depends on, as in a flexible grid, and
    // the second pass fits to the new sizes. The count is fixed, so longer chains of dependence
    // may not settle in one call.
    for (int pass = 0; pass < 2; ++pass) {
        FitUp(go);
        ArrangeDown(go);
    }
}

}  // namespace eng
