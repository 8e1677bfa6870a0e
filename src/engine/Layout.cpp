/*
 * Lays out trees of rects in two rounds, widths first and heights second. In each round sizes are
 * gathered from the leaves up, so that a group can sum what its children ask for, and then handed
 * out from the root down, so that a child divides a size already settled. Groups keep their totals
 * and child list between the passes, so the passes can't be reordered. The row, column and grid
 * groups and the content size fitter plug in through the layout interfaces.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

namespace {

// A component that is no Behaviour has no enabled state to ask about, so it counts as live.
bool Live(const Component* c) {
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <typename T>
void LiveComponents(const GameObject* go, std::vector<T*>& out) {
    out.clear();
    for (const auto& c : go->components()) {
        if (auto* hit = dynamic_cast<T*>(c.get()); hit && Live(c.get())) {
            out.push_back(hit);
        }
    }
}

// The highest priority with a non-negative value wins, and among equals the larger value. With 50
// at priority 0 and 30 at priority 1 the result is 30; if priority 1 answers -1 instead, it is 50.
template <typename Getter>
float GetLayoutProperty(const RectTransform* rect, Getter property, float defaultValue) {
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !Live(c.get())) {
            continue;
        }
        const int priority = e->layoutPriority();
        if (priority < maxPriority) {
            continue;
        }
        const float prop = property(e);
        // Negative means unset. It is skipped before maxPriority is raised, or an element that
        // sets nothing would shut out lower priorities that do.
        if (prop < 0) {
            continue;
        }
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

// When lo exceeds hi the result is lo, which std::clamp does not allow; a child's minimum can thus
// beat the size of its group.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// Children come before their parent, since a group adds up their answers while it calculates its
// own.
void PerformCalculation(RectTransform* rect, bool horizontal) {
    const GameObject* go = rect->gameObject();
    std::vector<ILayoutElement*> elements;
    LiveComponents(go, elements);
    std::vector<ILayoutGroup*> groups;
    LiveComponents(go, groups);
    if (elements.empty() && groups.empty()) {
        return;
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        if (rect->GetChild(i)->gameObject()->activeInHierarchy()) {
            PerformCalculation(static_cast<RectTransform*>(rect->GetChild(i)), horizontal);
        }
    }
    for (ILayoutElement* e : elements) {
        if (horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

// Works from the top down: a node's controllers run before its children's, which read the rect
// they were just given.
void PerformControl(RectTransform* rect, bool horizontal) {
    std::vector<ILayoutController*> controllers;
    LiveComponents(rect->gameObject(), controllers);
    if (controllers.empty()) {
        return; // children without controllers above them are roots of their own
    }
    auto run = [horizontal](ILayoutController* c) {
        if (horizontal) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    // Self controllers go first because they may change this node's own rect, and the others place
    // children inside that rect.
    for (auto* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) {
            run(c);
        }
    }
    for (auto* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) {
            run(c);
        }
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        if (rect->GetChild(i)->gameObject()->activeInHierarchy()) {
            PerformControl(static_cast<RectTransform*>(rect->GetChild(i)), horizontal);
        }
    }
}

bool HasLiveController(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (dynamic_cast<ILayoutController*>(c.get()) && Live(c.get())) {
            return true;
        }
    }
    return false;
}

bool HasLiveGroup(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (dynamic_cast<ILayoutGroup*>(c.get()) && Live(c.get())) {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- utility ----

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement* e) { return e->minWidth(); }, 0)
                     : GetLayoutProperty(rect, [](ILayoutElement* e) { return e->minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        // Minimum and preferred can come from different elements, so the larger is taken: minimum
        // 80 and preferred 60 give 80.
        return std::max(GetLayoutProperty(rect, [](ILayoutElement* e) { return e->minWidth(); }, 0),
                        GetLayoutProperty(rect, [](ILayoutElement* e) { return e->preferredWidth(); }, 0));
    }
    return std::max(GetLayoutProperty(rect, [](ILayoutElement* e) { return e->minHeight(); }, 0),
                    GetLayoutProperty(rect, [](ILayoutElement* e) { return e->preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](ILayoutElement* e) { return e->flexibleWidth(); }, 0)
                     : GetLayoutProperty(rect, [](ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

// Does nothing for a null or inactive root. Widths are final before heights are calculated because
// a height may depend on them: a flexible grid counts its columns from the current width to find
// its rows.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) {
        return;
    }
    PerformCalculation(root, true);
    PerformControl(root, true);
    PerformCalculation(root, false);
    PerformControl(root, false);
}

// Runs the layout of every layout root in the subtree: nodes with a
// controller whose parent is no layout group, parents first.
void RunLayoutTree(RectTransform* rect) {
    const GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    // A node below a live group is left to the rebuild that starts further up.
    if (HasLiveController(go) && !(rect->parent() && HasLiveGroup(rect->parent()->gameObject()))) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    // The walk goes on below a rebuilt node too, as more roots may lie deeper down, such as a
    // controller under a plain rect.
    for (int i = 0; i < rect->childCount(); ++i) {
        RunLayoutTree(static_cast<RectTransform*>(rect->GetChild(i)));
    }
}

// ---- layout group ----

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is built anew in each width calculation and reused by the later passes, so this
    // must run before them.
    _rectChildren.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = static_cast<RectTransform*>(t->GetChild(i));
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        bool ignored = false;
        for (const auto& c : child->gameObject()->components()) {
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && Live(c.get()) && ig->ignoreLayout()) {
                ignored = true;
                break;
            }
        }
        if (!ignored) {
            _rectChildren.push_back(child);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

// Splits an alignment numbered row by row, three to a row, into 0, 0.5 or 1. Value 5 gives 5 % 3 =
// 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// The size passed in must leave out the padding, which is added here. In a rect 200 wide with 10
// padding on each side, content of 100 leaves a surplus of 80, and centred it starts at 10 + 40 =
// 50.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    SetChildAlongAxisWithSize(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const {
    rect->SetAnchorMin(Vector2::up());
    rect->SetAnchorMax(Vector2::up());
    Vector2 sd = rect->sizeDelta();
    sd[axis] = size;
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    // The anchored position is that of the pivot: position 10, size 100 and pivot 0.5 give x = 60.
    // Positions count down while y points up, hence the minus signs and 1 - pivot: position 10,
    // size 40 and pivot 0.5 give y = -30.
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor : -pos - size * (1 - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(ap);
}

// ---- horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const {
    if (!_control[axis]) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (_forceExpand[axis]) {
        // Gives the child at least one share of spare space. If its size isn't controlled, its
        // slot grows and the child does not.
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True across the stacking direction: axis 0 of a vertical group, axis 1 of a horizontal one.
    // There the largest child counts; along the stack the children add up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (_useScale[axis]) {
            // Flexible is scaled as well, because placement multiplies the grown size by the scale
            // when it advances; the shares then add up to the surplus.
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, but gaps lie only between children. Sizes 50 and 70 with spacing
    // 10 and padding 20 give 20 + 60 + 80 - 10 = 150.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool control = _control[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            const float scaleFactor = _useScale[axis] ? child->localScale()[axis] : 1.0f;
            // A child that can flex fills the inner size, any other stops at its preferred size:
            // with 180 inside and 100 preferred that is 180 or 100. A minimum above the inner size
            // is kept, and the child overflows.
            const float required = Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float startOffset = GetStartOffset(axis, required * scaleFactor);
            if (control) {
                SetChildAlongAxisWithSize(child, axis, startOffset, required, scaleFactor);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // With nothing to take up the surplus, the whole stack is shifted by the alignment.
            // The total includes the padding, which GetStartOffset adds again, so it is taken off
            // here.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Spare space per unit of flexible size: a surplus of 60 over a total of 3 gives 20 to
            // a child with 1 and 40 to a child with 2.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Between the two totals all children grow by the same fraction: size 150 with totals 100 and
    // 200 gives 0.5, so a child asking for 40 to 80 gets 60. Equal totals would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0, 1);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float scaleFactor = _useScale[axis] ? child->localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxisWithSize(child, axis, pos, childSize, scaleFactor);
        } else {
            // The child keeps its size and is aligned in its slot: 100 in a slot of 180, centred,
            // moves by 40.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
        }
        pos += childSize * scaleFactor + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
// The children are not collected again; the list from the width pass still holds.
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns;
    int preferredColumns;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // The 0.001 keeps a rounding error just above a whole number from adding a column: 6
        // children in 3 rows give 2, and 7 give 3.
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a grid that is about square: 10 children ask for 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // There is one gap fewer than columns: 3 columns of 100 with spacing 10 and padding 20 come to
    // 20 + 330 - 10 = 340. The flexible size of -1 counts as unset.
    SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // This is the width the horizontal placement has just set; before that pass the row count
        // would follow a stale width.
        const float width = rectTransform()->rect().width;
        // One spacing is added because the last column has no gap after it: width 340, padding 20,
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns.
        const int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and come with the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    // Without children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    const Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        if (count > cellCountX) {
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
        }
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) {
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
        }
    } else {
        // Cells that don't advance fit without limit, and dividing by their step would make no
        // sense. The clamps below bring the count back to what the children fill.
        if (_cellSize.x + _spacing.x <= 0) {
            cellCountX = INT_MAX;
        } else {
            cellCountX = std::max(1, static_cast<int>(std::floor((size.x - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        }
        if (_cellSize.y + _spacing.y <= 0) {
            cellCountY = INT_MAX;
        } else {
            cellCountY = std::max(1, static_cast<int>(std::floor((size.y - static_cast<float>(padding().vertical()) + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y))));
        }
    }
    // Odd corner values fill from the right, values 2 and 3 from the bottom.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis;
    int actualX;
    int actualY;
    const int safeCount = count;
    const auto perOtherAxis = [count](int perMain) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMain))));
    };
    // cellsPerMainAxis is where a line wraps; actualX and actualY are what the children fill. With
    // room for 10 columns but only 4 children actualX is 4, so alignment and mirroring work on the
    // filled block.
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, safeCount);
        actualY = std::clamp(cellCountY, 1, perOtherAxis(cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeCount);
        actualX = std::clamp(cellCountX, 1, perOtherAxis(cellsPerMainAxis));
    }
    const Vector2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px;
        int py;
        if (_startAxis == Axis::Horizontal) {
            // With 3 cells to a line, child 5 lands in column 2 of row 1; filled from the right
            // over 3 columns, it moves to column 3 - 1 - 2 = 0.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            px = actualX - 1 - px;
        }
        if (cornerY == 1) {
            py = actualY - 1 - py;
        }
        SetChildAlongAxisWithSize(children[static_cast<std::size_t>(i)], 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(px), _cellSize.x);
        SetChildAlongAxisWithSize(children[static_cast<std::size_t>(i)], 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(py), _cellSize.y);
    }
}

// ---- content size fitter ----

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = _fit[axis];
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform* rt = rectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace Corvane::Engine
