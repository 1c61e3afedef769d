/*
 * Computes sizes and positions for UI rectangles arranged in rows, columns and grids, or fitted to
 * their content. A rebuild makes four passes over a subtree: measure widths from the leaves up,
 * apply them from the root down, then do the same for heights. Groups gather their children in the
 * first pass and store totals per axis, and the later passes read both, so the order matters. Axis
 * 0 is horizontal and axis 1 vertical throughout. Sizes reported by components are merged by
 * priority before a group or fitter uses them.
 */
#include "engine/ui/Layout.h"

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Listed row by row, three to a row. alignmentOnAxis relies on the same order in the enum values
// to split an index into row and column.
const char* const kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

float component(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Returns a reference so that a caller can change one axis of a vector and leave the other as it
// was.
float& component(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Components that are not behaviours have no switch here and count as on; null counts as off.
bool behaviourOn(const Component* c) { return c && (!c->isBehaviour() || c->enabled()); }

struct AxisSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// One pass over the object's elements. Unset values (negative) do not count; the highest
// priority with a value wins, and at equal priority the larger value.
AxisSizes layoutSizes(const RectTransform* rt, int axis) {
    AxisSizes r;
    if (!rt) return r;
    // Priority is tracked separately for minimum, preferred and flexible, so one component can win
    // the minimum and another the preferred size. Zero is a real value: 0 at priority 1 beats 50
    // at priority 0, while -1 leaves the 50 in place.
    int best[3] = {INT_MIN, INT_MIN, INT_MIN};
    float* out[3] = {&r.min, &r.preferred, &r.flexible};
    for (auto& c : rt->gameObject()->components()) {
        if (c->destroying() || !behaviourOn(c.get())) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        int p = e->layoutPriority();
        float v[3] = {axis == 0 ? e->minWidth() : e->minHeight(), axis == 0 ? e->preferredWidth() : e->preferredHeight(),
                      axis == 0 ? e->flexibleWidth() : e->flexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            if (v[k] < 0) continue;
            if (p > best[k]) {
                best[k] = p;
                *out[k] = v[k];
            } else if (p == best[k] && v[k] > *out[k]) {
                *out[k] = v[k];
            }
        }
    }
    // A minimum of 120 with a preferred size of 100 gives a preferred size of 120, so callers can
    // interpolate from minimum to preferred without going backwards.
    r.preferred = std::max(r.min, r.preferred);
    return r;
}

bool ignoresLayout(const GameObject* go) {
    // One enabled component asking to be ignored is enough; a disabled one has no say.
    for (ILayoutIgnorer* i : go->GetComponents<ILayoutIgnorer>())
        if (behaviourOn(dynamic_cast<Component*>(i)) && i->ignoreLayout()) return true;
    return false;
}

// Visits children before the object itself, because a group adds up sizes that its children, which
// may be groups too, must have computed already. An inactive object ends the walk for its whole
// subtree.
template <class F>
void calculationPass(GameObject* go, F&& fn) {
    if (!go->activeInHierarchy()) return;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) calculationPass(t->GetChild(i)->gameObject(), fn);
    for (auto& c : go->components())
        if (!c->destroying() && behaviourOn(c.get()))
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) fn(e);
}

// Visits the object before its children, because a nested group divides the size its parent has
// just given it. Running this from the leaves up would lay children out in stale sizes.
template <class F>
void controlPass(GameObject* go, F&& fn) {
    if (!go->activeInHierarchy()) return;
    bool others = false;
    for (auto& c : go->components()) {
        if (c->destroying() || !behaviourOn(c.get())) continue;
        auto* ctl = dynamic_cast<ILayoutController*>(c.get());
        if (!ctl) continue;
        // Self controllers run in this first loop and the rest in a second one, so a group sharing
        // the object with a fitter reads the fitted size whatever the order of the components.
        if (dynamic_cast<ILayoutSelfController*>(ctl)) fn(ctl);
        else others = true;
    }
    if (others)
        for (auto& c : go->components()) {
            if (c->destroying() || !behaviourOn(c.get())) continue;
            auto* ctl = dynamic_cast<ILayoutController*>(c.get());
            if (ctl && !dynamic_cast<ILayoutSelfController*>(ctl)) fn(ctl);
        }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) controlPass(t->GetChild(i)->gameObject(), fn);
}

}  // namespace

int anchorIndex(TextAnchor a) {
    int i = int(a);
    // A value outside the nine anchors falls back to the first, upper left, which keeps the row
    // and column derived from it in range.
    return i >= 0 && i < 9 ? i : 0;
}

bool enumFromName(std::string_view s, TextAnchor& v) { return enumFromList(s, v, kAnchorNames); }
bool enumFromName(std::string_view s, GridLayoutGroup::Corner& v) {
    static const char* const names[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, GridLayoutGroup::StartAxis& v) {
    static const char* const names[] = {"Horizontal", "Vertical"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, GridLayoutGroup::Constraint& v) {
    static const char* const names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, ContentSizeFitter::FitMode& v) {
    static const char* const names[] = {"Unconstrained", "MinSize", "PreferredSize"};
    return enumFromList(s, v, names);
}

void RectOffset::describeRecord(RecordSchema<RectOffset>& s) {
    s.field("left", &RectOffset::left).field("right", &RectOffset::right).field("top", &RectOffset::top).field("bottom", &RectOffset::bottom);
}

// ---- utility ------------------------------------------------------------------------------

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) { return layoutSizes(rt, axis).min; }
// Each of these calls walks the components and merges all three sizes, then returns one of them.
float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) { return layoutSizes(rt, axis).preferred; }
float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) { return layoutSizes(rt, axis).flexible; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->gameObject()) return;
    GameObject* go = rt->gameObject();
    // Widths are finished before heights are measured, since a height can depend on the final
    // width: a flexible grid counts its columns from it to find its rows. The first pass also
    // refreshes the child lists of the groups, which the other three passes reuse.
    calculationPass(go, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    controlPass(go, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    calculationPass(go, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    controlPass(go, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

// ---- element ------------------------------------------------------------------------------

void LayoutElement::describe(Schema& s) {
    s.field("ignoreLayout", &LayoutElement::ignore)
        .field("minWidth", &LayoutElement::minWidthValue)
        .field("minHeight", &LayoutElement::minHeightValue)
        .field("preferredWidth", &LayoutElement::preferredWidthValue)
        .field("preferredHeight", &LayoutElement::preferredHeightValue)
        .field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .field("layoutPriority", &LayoutElement::priority);
}
ENGINE_REGISTER(LayoutElement)

// ---- groups -------------------------------------------------------------------------------

void LayoutGroup::describeGroup(Schema& s) {
    s.field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
    s.method("CalculateLayoutInputHorizontal", &LayoutGroup::CalculateLayoutInputHorizontal);
}

RectTransform* LayoutGroup::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> r;
    r.reserve(rectChildren_.size());
    // The stored handles may have gone null since the list was gathered; those children are
    // dropped. Callers get a copy of the list, in hierarchy order.
    for (const auto& c : rectChildren_)
        if (RectTransform* rt = c.get()) r.push_back(rt);
    return r;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt from scratch, so a child that was added, hidden or reordered is noticed
    // at the next horizontal measuring pass and not before.
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // Left-out children take no space and keep their own position and size.
        if (!child->activeInHierarchy() || ignoresLayout(child)) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    // These totals include the padding. setChildrenAlongAxis reads them back, so an axis must be
    // measured before it is laid out.
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = anchorIndex(childAlignment);
    // Gives 0, 0.5 or 1. MiddleRight has index 5: 5 % 3 = 2 gives 1 across, and 5 / 3 = 1 gives
    // 0.5 down.
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    // Callers pass the content size without padding, as it is added here. With width 300, padding
    // 10 left and 20 right and content of 150, the surplus is 120; centred content starts at 10 +
    // 60 = 70. Content that is too large makes the surplus negative: left-aligned content still
    // starts at the padding, while centred content spills over both ways.
    float required = requiredSpaceWithoutPadding + float(axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? component(rt->size(), axis) : 0;
    float surplus = available - required;
    return float(axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

// Children of a group hang from the parent's upper-left corner; `pos` runs right and down.
void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    setChildAlongAxis(child, axis, pos, component(child->sizeDelta(), axis));
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Both anchors go to the parent's upper-left corner, so the anchored position counts from
    // there and the size delta is the child's size.
    child->setAnchorMin({0, 1});
    child->setAnchorMax({0, 1});
    Vec2 sd = child->sizeDelta();
    component(sd, axis) = size;
    child->setSizeDelta(sd);
    Vec2 ap = child->anchoredPosition();
    float pv = component(child->pivot(), axis);
    // Converts the near edge into a pivot position. The pivot is measured from the left and from
    // the bottom, and y grows upward, hence the sign and the 1 - pv. With pos 20, size 40 and
    // pivot 0.25, x becomes 20 + 10 = 30 and y becomes -20 - 30 = -50.
    component(ap, axis) = axis == 0 ? pos + size * pv : -pos - size * (1 - pv);
    child->setAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::describeLine(Schema& s) {
    describeGroup(s);
    s.field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    // A child whose size is not controlled reports its present size as both minimum and preferred,
    // so it is never squeezed in the totals.
    if (!controlSize) {
        min = component(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        AxisSizes sizes = layoutSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    // Force expand guarantees at least one share of the spare space. An uncontrolled child then
    // gets a larger cell but keeps its own size inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = float(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the line of children: the width of a vertical group or the
    // height of a horizontal one. There the largest child decides the total; along the line the
    // children add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a gap after itself, and the last one has no neighbour. Three children of 50
    // with spacing 10 and padding 10 in total give 10 + 180 - 10 = 180. An empty group added no
    // gap, so there is nothing to take off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = component(rt->size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = alignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float innerSize = size - float(axis == 0 ? padding.horizontal() : padding.vertical());
    // Across the line the children do not compete for space, so each one is placed by itself and
    // the stored totals are not needed.
    if (alongOtherAxis) {
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            childSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = startOffset(axis, required);
            if (controlSize) {
                setChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and the alignment places it in its cell: a child of 40
                // in a cell of 100, centred, moves by 30.
                float offsetInCell = (required - component(child->sizeDelta(), axis)) * alignment;
                setChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // Spare space goes either to alignment or to the children. With no flexible child the
        // whole block shifts, and the padding is taken off first because startOffset adds it
        // again. Otherwise it is shared by weight: a surplus of 60 over weights 1 and 2 gives a
        // multiplier of 20, so 20 and 40 extra.
        if (totalFlexible_[axis] == 0)
            pos = startOffset(axis, totalPreferred_[axis] - float(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleMultiplier = surplus / totalFlexible_[axis];
    }
    // Says how far all children stand between minimum and preferred size. With 150 available, a
    // total minimum of 100 and a total preferred of 200, it is 0.5, and a child with minimum 20
    // and preferred 60 gets 40. Below the total minimum it stays 0, so children overflow rather
    // than shrink further. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        childSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            setChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - component(child->sizeDelta(), axis)) * alignment;
            setChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Moves on by the cell and not by the child's own size, so an uncontrolled child does not
        // pull its followers into its spare space.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::describe(Schema& s) {
    describeLine(s);
    s.method("CalculateLayoutInputVertical", &HorizontalLayoutGroup::CalculateLayoutInputVertical)
        .method("SetLayoutHorizontal", &HorizontalLayoutGroup::SetLayoutHorizontal)
        .method("SetLayoutVertical", &HorizontalLayoutGroup::SetLayoutVertical);
}
ENGINE_REGISTER(HorizontalLayoutGroup)

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Gathers the children first; measuring before that would use the list from the previous
    // rebuild.
    LayoutGroup::CalculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { calcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { setChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { setChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::describe(Schema& s) {
    describeLine(s);
    s.method("CalculateLayoutInputVertical", &VerticalLayoutGroup::CalculateLayoutInputVertical)
        .method("SetLayoutHorizontal", &VerticalLayoutGroup::SetLayoutHorizontal)
        .method("SetLayoutVertical", &VerticalLayoutGroup::SetLayoutVertical);
}
ENGINE_REGISTER(VerticalLayoutGroup)

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The child list must be fresh before it is measured. The flag true marks a vertical line,
    // which makes axis 0 the one across it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    calcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { calcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { setChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { setChildrenAlongAxis(1, true); }

// ---- grid ---------------------------------------------------------------------------------

void GridLayoutGroup::describe(Schema& s) {
    describeGroup(s);
    s.field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startCorner", &GridLayoutGroup::startCorner)
        .field("startAxis", &GridLayoutGroup::startAxis)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount)
        .method("CalculateLayoutInputVertical", &GridLayoutGroup::CalculateLayoutInputVertical)
        .method("SetLayoutHorizontal", &GridLayoutGroup::SetLayoutHorizontal)
        .method("SetLayoutVertical", &GridLayoutGroup::SetLayoutVertical);
}
ENGINE_REGISTER(GridLayoutGroup)

namespace {
// Rounds up for counts of zero or more: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows, and no
// children need none. A divisor of zero or less returns the count itself.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = int(rectChildren().size());
    // A constraint count below 1 is raised to 1, which keeps the divisions by it valid.
    int n = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = n;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(count, n);
    } else {
        // Without a constraint the grid can shrink to one column but prefers to be about square:
        // 10 children have a root of 3.16 and so prefer 4 columns.
        minColumns = 1;
        preferredColumns = int(std::ceil(std::sqrt(float(count))));
    }
    float pad = float(padding.horizontal());
    // There is one gap fewer than there are columns: 3 columns of 100 with spacing 10 take 330 -
    // 10 = 320 plus padding. The -1 is a negative flexible size, which layoutSizes treats as
    // unset.
    setLayoutInputForAxis(pad + (cellSize.x + spacing.x) * float(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * float(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = int(rectChildren().size());
    int n = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = ceilDiv(count, n);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = n;
    } else {
        // The row count follows from the current width, so the horizontal passes must have set
        // that width already.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->size().x : 0;
        // Adding one spacing makes up for the last column, which has no gap after it: a width of
        // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps
        // rounding from losing a column that fits exactly. A step of zero or less cannot be
        // divided by, so all children go in one row.
        int cellsX = cellSize.x + spacing.x <= 0
                         ? std::max(1, count)
                         : std::max(1, int(std::floor((width - float(padding.horizontal()) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = ceilDiv(count, cellsX);
    }
    float space = float(padding.vertical()) + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
    setLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sets both dimensions of the cells but no positions. Those depend on the number of rows as
    // well as columns, so SetLayoutVertical places both axes.
    for (RectTransform* child : rectChildren()) {
        child->setAnchorMin({0, 1});
        child->setAnchorMax({0, 1});
        child->setSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto children = rectChildren();
    int count = int(children.size());
    Vec2 size = rt->size();
    int n = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    // Counts how many cells fit in a length with the same sum as the vertical measuring pass, so
    // that both agree on the number of columns. At least one cell is returned even when none fits.
    auto fit = [&](float avail, int pad, float cell, float gap) {
        return cell + gap <= 0 ? std::max(1, count) : std::max(1, int(std::floor((avail - float(pad) + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = n;
        if (count > cellsX) cellsY = ceilDiv(count, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = n;
        if (count > cellsY) cellsX = ceilDiv(count, cellsY);
    } else {
        cellsX = fit(size.x, padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    // Splits the corner value into two flips: value 1 mirrors the columns, 2 mirrors the rows and
    // 3 mirrors both.
    int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really used, so alignment works on the visible block. A fixed count of
        // 5 columns with 3 children gives actualX 3, and the three are centred as a block of
        // three.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, ceilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, ceilDiv(count, perMainAxis)));
    }
    // Padding is left out here because startOffset adds it.
    Vec2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                  float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
    Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            // The start axis fills up first: with 3 cells per row, child 4 lands in column 1 of
            // row 1. With a vertical start axis, division and remainder swap roles.
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the used columns: of 3 columns, column 0 becomes 2. Using the full cell
        // count would leave a hole on the starting side of a short row.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        setChildAlongAxis(children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(px), cellSize.x);
        setChildAlongAxis(children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(py), cellSize.y);
    }
}

// ---- fitter -------------------------------------------------------------------------------

void ContentSizeFitter::describe(Schema& s) {
    s.field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit)
        .method("SetLayoutHorizontal", &ContentSizeFitter::SetLayoutHorizontal)
        .method("SetLayoutVertical", &ContentSizeFitter::SetLayoutVertical);
}
ENGINE_REGISTER(ContentSizeFitter)

namespace {
void fitAxis(ContentSizeFitter& f, ContentSizeFitter::FitMode mode, int axis) {
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    auto* rt = f.gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    // The size comes from the components on this same object, such as a group that has just added
    // up its children, so the measuring pass for the axis must have run first.
    float size = mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}
}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() { fitAxis(*this, horizontalFit, 0); }
// Runs after the vertical measuring pass, so the height fits content measured at its final width.
void ContentSizeFitter::SetLayoutVertical() { fitAxis(*this, verticalFit, 1); }

}  // namespace engine
