#pragma once

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Awards::UI {

class AScrollerRowItem;
class IScrollerDataProvider;

// Makes and takes back the live rows of the pooled list.
class IScrollerFactory {
public:
    virtual ~IScrollerFactory() = default;
    virtual void InitializeFactory(IScrollerDataProvider& provider) = 0;
    virtual void SetParent(Engine::RectTransform* parent) = 0;
    // A live row, filled with row `index`.
    virtual AScrollerRowItem* GetItem(int index) = 0;
    virtual void ReleaseItem(AScrollerRowItem& item) = 0;
};

} // namespace Corvane::Awards::UI
