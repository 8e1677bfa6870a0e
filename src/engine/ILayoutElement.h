#pragma once

namespace Corvane::Engine {

// What a node tells the layout about its size. Values below 0 are unset.
// The layout asks CalculateLayoutInputHorizontal before the widths and
// CalculateLayoutInputVertical before the heights, children first.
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
    // Among the elements of one node, the highest priority with a set value wins.
    virtual int layoutPriority() const = 0;
};

// Something that sets rect sizes and positions, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rects.
class ILayoutGroup : public ILayoutController {};

// A controller of its own rect; runs before the node's other controllers.
class ILayoutSelfController : public ILayoutController {};

// A node that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Corvane::Engine
