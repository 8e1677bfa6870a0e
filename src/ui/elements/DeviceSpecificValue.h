#pragma once

#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectOffset.h"
#include "engine/RectTransform.h"
#include "engine/TextAnchor.h"
#include "engine/Vector2.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::UiElements {

// One layout value in three variants, chosen on every read: a tablet takes
// its landscape variant while the screen is wider than tall and its
// portrait variant otherwise (a square screen is portrait); a phone always
// takes its own.
template <typename T> class DeviceSpecificValue {
public:
    DeviceSpecificValue() = default;
    DeviceSpecificValue(T phoneValue, T tabletPortraitValue, T tabletLandscapeValue)
        : _phoneValue(std::move(phoneValue)), _tabletPortraitValue(std::move(tabletPortraitValue)),
          _tabletLandscapeValue(std::move(tabletLandscapeValue)) {}

    const T& Value() const {
        if (Utils::ScreenUtils::IsTablet()) {
            return Utils::ScreenUtils::IsLandscape() ? _tabletLandscapeValue : _tabletPortraitValue;
        }
        return _phoneValue;
    }
    const T& PhoneValue() const { return _phoneValue; }
    const T& TabletPortraitValue() const { return _tabletPortraitValue; }
    const T& TabletLandscapeValue() const { return _tabletLandscapeValue; }

private:
    T _phoneValue{};
    T _tabletPortraitValue{};
    T _tabletLandscapeValue{};
};

using DeviceSpecificFloat = DeviceSpecificValue<float>;
using DeviceSpecificInt = DeviceSpecificValue<int>;
using DeviceSpecificVector2 = DeviceSpecificValue<Engine::Vector2>;

struct GridSettings {
    Engine::RectOffset padding;
    Engine::Vector2 cellSize;
    Engine::Vector2 spacing;
    Engine::GridLayoutGroup::Corner startCorner = Engine::GridLayoutGroup::Corner::UpperLeft;
    Engine::GridLayoutGroup::Axis startAxis = Engine::GridLayoutGroup::Axis::Horizontal;
    Engine::TextAnchor childAlignment = Engine::TextAnchor::UpperLeft;
    Engine::GridLayoutGroup::Constraint constraint = Engine::GridLayoutGroup::Constraint::Flexible;
    int constraintCount = 0;
};

// -1 is "not set" for the layout system.
struct LayoutElementSettings {
    float minWidth = -1;
    float preferredWidth = -1;
    float flexibleWidth = -1;
    float minHeight = -1;
    float preferredHeight = -1;
    float flexibleHeight = -1;
    int layoutPriority = 0;
};

struct LayoutGroupSettings {
    float spacing = 0;
    Engine::RectOffset padding;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

struct RectTransformSettings {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 sizeDelta{0, 0};
    Engine::Vector2 anchoredPosition{0, 0};
};

class DeviceSpecificGridLayoutSettings : public DeviceSpecificValue<GridSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::GridLayoutGroup& grid) const;
};

class DeviceSpecificLayoutElementSettings : public DeviceSpecificValue<LayoutElementSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::LayoutElement& element) const;
};

class DeviceSpecificLayoutGroupSettings : public DeviceSpecificValue<LayoutGroupSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::HorizontalOrVerticalLayoutGroup& group) const;
};

class DeviceSpecificRectTransform : public DeviceSpecificValue<RectTransformSettings> {
public:
    using DeviceSpecificValue::DeviceSpecificValue;
    void Apply(Engine::RectTransform& rect) const;
};

} // namespace Corvane::UiElements
