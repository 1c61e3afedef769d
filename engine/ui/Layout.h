#pragma once
// Automatic layout: elements report sizes, controllers (groups, fitters) set sizes and positions.
//
// A rebuild runs four passes over a subtree: every element's horizontal input (children first),
// every controller's horizontal layout (parents first, fitters before groups), then the same for
// the vertical axis, so a text's height is measured at the width its group gave it. Canvases
// rebuild their whole tree every frame before drawing; LayoutRebuilder does it on demand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"

namespace engine {

class RectTransform;

/// Reports the sizes a layout should give an element (canvas units; -1 = no preference).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    /// Among an object's elements, the highest priority with a value wins.
    virtual int layoutPriority() const = 0;
};

/// Sets sizes and positions of its own rectangle or of its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
/// A controller of its own rectangle (runs before the groups on the same object).
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

/// Which point of the area children align to.
enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
bool enumFromName(std::string_view s, TextAnchor& v);
/// 0..8 (upper left .. lower right); a value out of range reads as upper left.
int anchorIndex(TextAnchor a);

/// Padding in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void describeRecord(RecordSchema<RectOffset>& s);
};

/// Sizes given by hand, overriding what the graphics report (-1 leaves a value unset).
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)
public:
    /// Layout groups skip this element and leave its rectangle alone.
    bool ignore = false;
    // Canvas units; flexible values are shares of the spare room. In scene data they are
    // "minWidth", "preferredHeight", "flexibleWidth" and so on.
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    /// Wins over the graphics on the same object (priority 0) where it gives a value.
    int priority = 1;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
};

/// A controller of its children's rectangles; also an element reporting their combined size.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    /// Active children with a RectTransform that do not ignore layout, in sibling order, as found
    /// by the last CalculateLayoutInputHorizontal (destroyed ones left out).
    std::vector<RectTransform*> rectChildren() const;

    static void describeGroup(Schema& s);

protected:
    void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float alignmentOnAxis(int axis) const;
    /// Offset from the top/left edge of a block of `requiredSpaceWithoutPadding` units aligned in the area.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Places a child at `pos` from the left/top edge (along `axis`), keeping or setting its size.
    static void setChildAlongAxis(RectTransform* child, int axis, float pos);
    static void setChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::vector<Ref<RectTransform>> rectChildren_;  // refreshed by CalculateLayoutInputHorizontal
};

/// Lines children up along one axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Gap between neighbours, canvas units.
    float spacing = 0;
    /// Children get their layout sizes (else they keep their own sizes).
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Children share out the spare room (a flexible size of at least 1).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void describeLine(Schema& s);

protected:
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    void childSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// Places children in cells of one size, row by row or column by column.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal = 0, Vertical };
    enum class Constraint { Flexible = 0, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    /// Columns or rows for the fixed constraints (at least 1).
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

bool enumFromName(std::string_view s, GridLayoutGroup::Corner& v);
bool enumFromName(std::string_view s, GridLayoutGroup::StartAxis& v);
bool enumFromName(std::string_view s, GridLayoutGroup::Constraint& v);
bool enumFromName(std::string_view s, ContentSizeFitter::FitMode& v);

/// Reads the combined layout sizes of an object's elements.
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
    static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
};

struct LayoutRebuilder {
    /// Runs the four layout passes over the subtree at `rt` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
};

}  // namespace engine
