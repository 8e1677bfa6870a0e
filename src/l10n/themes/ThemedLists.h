#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/image/Image.h"
#include "l10n/themes/ThemedComponent.h"

namespace Corvane::Localization {

// A themed component over a list of elements, each applied in list order.
// Elements whose target is gone or whose key finds nothing are skipped.
template <typename T>
class ThemedListBase : public ThemedComponent {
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

class ThemedColorList final : public ThemedListBase<ThemedColorData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedColorList>& d) { d.Base<ThemedListBase<ThemedColorData>>(); }

protected:
    void Apply(ThemedColorData& element) override;
};

class ThemedSpriteList final : public ThemedListBase<ThemedSpriteData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedSpriteList>& d) { d.Base<ThemedListBase<ThemedSpriteData>>(); }

protected:
    void Apply(ThemedSpriteData& element) override;
};

class ThemedStateList final : public ThemedListBase<ThemedStateData> {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedStateList>& d) { d.Base<ThemedListBase<ThemedStateData>>(); }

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
