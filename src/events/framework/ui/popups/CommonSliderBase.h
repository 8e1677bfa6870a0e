#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// A page of a slider popup: told its event, it fills itself and says how
// tall it is; with data for its index (an award id, a counter's text) it may
// use it. A late answer finds out that the page is gone through a Handle
// (or the object's IsDestroyed).
class CommonSliderPageBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonSliderPageBase>& d) {
        d.Base<Engine::Behaviour>().Reference(&CommonSliderPageBase::_rt);
    }

    Engine::Handle<Engine::RectTransform> _rt;
    std::uint32_t EventId = 0;

    Engine::RectTransform* Rt() const { return _rt.Get(); }
    virtual void SetEventId(std::uint32_t eventId) { EventId = eventId; }
    virtual float ShowAndGetHeight() = 0;
    virtual float ShowAndGetHeight(const std::any& specificData) {
        (void)specificData;
        return ShowAndGetHeight();
    }
};

// A horizontal row of pages, each as wide as the viewer, made from the
// templates a subclass names: page i sits at i × PageWidth, and Height is
// the tallest page's. The row is its own object's rect.
template <typename T> class CommonSliderBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonSliderBase>& d) {
        d.template Base<Engine::Behaviour>().Reference(&CommonSliderBase::_slidesParent);
    }

    Engine::Handle<Engine::RectTransform> _slidesParent;
    // A page destroyed meanwhile reads as null.
    std::vector<Engine::Handle<T>> Pages;
    float PageWidth = 0;
    float Height = 0;
    int Count = 0;

    int PagesCount() const { return Count; }

    void PrepareViewer(int count, float pageWidth) {
        Count = count;
        PageWidth = pageWidth;
        Pages.assign(static_cast<std::size_t>(std::max(count, 0)), Engine::Handle<T>());
        if (auto* row = _slidesParent.Get())
            row->SetSizeDelta({PageWidth * static_cast<float>(Count), 0});
    }

    void CreatePages() {
        Height = 0;
        for (int index = 0; index < Count; ++index) {
            const T* source = GetPageTemplate(index);
            if (!source || !_slidesParent)
                continue;
            auto* page = Engine::Object::Instantiate(source->gameObject(), _slidesParent.Get())
                             ->template GetComponent<T>();
            Pages[static_cast<std::size_t>(index)] = page;
            if (!page)
                continue;
            // Shown even when its template is kept inactive.
            page->gameObject()->SetActive(true);
            if (auto* rt = page->rectTransform()) {
                rt->SetAnchorMin({0, 0});
                rt->SetAnchorMax({0, 1});
                rt->SetPivot({0, 0.5f});
                rt->SetSizeDelta({PageWidth, 0});
                rt->SetAnchoredPosition({PageWidth * static_cast<float>(index), 0});
            }
            Height = std::max(Height, ShowAndGetPageHeight(*page, index));
        }
    }

    virtual void ClearPages() {
        for (const Engine::Handle<T>& page : Pages)
            if (T* alive = page.Get())
                ClearPageAction(*alive);
        Pages.clear();
    }

protected:
    virtual const T* GetPageTemplate(int index) const = 0;
    virtual float ShowAndGetPageHeight(T& page, int index) {
        (void)index;
        return page.ShowAndGetHeight();
    }
    virtual void ClearPageAction(T& page) { Engine::Object::Destroy(page.gameObject()); }
};

} // namespace Corvane::Tallyrun::Events::Core
