#pragma once

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/image/Image.h"
#include "l10n/themes/ThemeValues.h"
#include "l10n/themes/ThemedComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

// A themed component over a list of elements, each applied in list order.
// Elements whose target is gone or whose key finds nothing are skipped.
template <typename T> class ThemedListBase : public ThemedComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedListBase<T>>& d) {
        d.template Base<ThemedComponent>().Field(&ThemedListBase<T>::_elements);
    }

    const std::vector<std::shared_ptr<T>>& Elements() const { return _elements; }
    // Appends the element (null is ignored) and, when the object is active
    // in the hierarchy, applies it at once whatever the theme index.
    void Add(std::shared_ptr<T> element) {
        if (!element) {
            return;
        }
        _elements.push_back(element);
        if (gameObject()->activeInHierarchy()) {
            Apply(*element);
        }
    }
    // Removes the first occurrence; answers whether there was one.
    bool Remove(const std::shared_ptr<T>& element) {
        for (auto it = _elements.begin(); it != _elements.end(); ++it) {
            if (*it == element) {
                _elements.erase(it);
                return true;
            }
        }
        return false;
    }

protected:
    using ThemedComponent::Apply;
    virtual void Apply(T& element) = 0;
    void OnApply() override {
        // A copy: an element may add another while it is applied.
        const auto elements = _elements;
        for (const auto& element : elements) {
            Apply(*element);
        }
    }

private:
    std::vector<std::shared_ptr<T>> _elements;
};

struct ThemedColorData {
    Engine::Handle<Engine::Graphic> Graphic;
    bool UseAlpha = false;
    std::string Key;
};

struct ThemedSpriteData {
    Engine::Handle<Engine::Image> Image;
    bool IsSetNativeSize = false;
    bool UsePPU = false;
    std::string Key;
};

struct ThemedStateData {
    Engine::Handle<Engine::GameObject> Object;
    std::string Key;
};

struct ThemedComponentStateData {
    Engine::Handle<Engine::Behaviour> Component;
    std::string Key;
};

// What the lists write for one element, given where its value is found
// (`find` maps a key to an optional value): nothing without a target or a
// value. A colour without UseAlpha keeps the graphic's alpha.
namespace ThemedListApply {
void Color(ThemedColorData& element,
           const std::function<std::optional<Engine::Color>(std::string_view)>& find);
void Sprite(ThemedSpriteData& element,
            const std::function<std::optional<ThemeSprite>(std::string_view)>& find);
void State(ThemedStateData& element, const std::function<std::optional<bool>(std::string_view)>& find);
} // namespace ThemedListApply

class ThemedColorList : public ThemedListBase<ThemedColorData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedColorList>& d) {
        d.Base<ThemedListBase<ThemedColorData>>();
    }

protected:
    void Apply(ThemedColorData& element) override;
};

class ThemedSpriteList : public ThemedListBase<ThemedSpriteData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedSpriteList>& d) {
        d.Base<ThemedListBase<ThemedSpriteData>>();
    }

protected:
    void Apply(ThemedSpriteData& element) override;
};

class ThemedStateList : public ThemedListBase<ThemedStateData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedStateList>& d) {
        d.Base<ThemedListBase<ThemedStateData>>();
    }

protected:
    void Apply(ThemedStateData& element) override;
};

class ThemedComponentStateList final : public ThemedListBase<ThemedComponentStateData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedComponentStateList>& d) {
        d.Base<ThemedListBase<ThemedComponentStateData>>();
    }

protected:
    void Apply(ThemedComponentStateData& element) override;
};

} // namespace Corvane::Localization
