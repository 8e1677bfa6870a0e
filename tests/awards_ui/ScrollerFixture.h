/*
 * Builds a headless scene with one pooled list, its two row templates, and the provider and
 * factory that feed it. A test hands row heights to Fill, which stores them in the provider and
 * has the list rebuild through UpdateScroll. The provider answers with a count, a template per
 * index and a height per fill, and each filled row remembers its index so that a test can tell
 * which data it shows.
 */
#pragma once

#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"

#include <string>
#include <vector>

namespace Corvane::Awards::UI::Testing {

class TestRow : public AScrollerRowItem {
public:
    static void DescribeCopy(Engine::CopyDescription<TestRow>& d) { d.Base<AScrollerRowItem>(); }
    // Starts at -1, an index no row has, so a row that was never filled cannot pass for row 0.
    int FilledWith = -1;
};

// Rows of given heights, of kind "a" or (every `otherEvery`th) "b".
class HeightsProvider : public IScrollerDataProvider {
public:
    std::vector<float> Heights;
    TestRow* TemplateA = nullptr;
    TestRow* TemplateB = nullptr;
    int OtherEvery = 0;
    int Fills = 0;

    int GetCount() override { return static_cast<int>(Heights.size()); }
    AScrollerRowItem* GetItemReference(int index) override {
        // With OtherEvery at 3, indices 2, 5 and 8 are of kind "b". At 0 the first test fails, so
        // the modulo never divides by zero.
        return OtherEvery > 0 && index % OtherEvery == OtherEvery - 1 ? TemplateB : TemplateA;
    }
    void FillItem(AScrollerRowItem& item, int index) override {
        ++Fills;
        static_cast<TestRow&>(item).FilledWith = index;
        item.SetHeight(Heights[static_cast<std::size_t>(index)]);
    }
};

// A 375 x 667 phone with a list whose viewport is 400 high at the top of
// the screen; padders 10 and 20.
struct ScrollerFixture {
    ScrollerFixture() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* holder = Engine::GameObject::Create("Holder", canvas->transform());
        Engine::RectTransform* view = holder->rectTransform();
        // Both anchors lie on the parent's top edge, so the size delta's 400 is the height itself,
        // while the width stretches with the parent.
        view->SetAnchorMin({0, 1});
        view->SetAnchorMax({1, 1});
        view->SetPivot({0.5f, 1});
        view->SetSizeDelta({0, 400});
        view->SetAnchoredPosition({0, 0});
        const PooledListParts parts = MakePooledList(holder->transform());
        List = parts.List;
        Content = parts.Content;
        List->SetPadderHeights(10, 20);
        // A wheel unit is a list unit.
        List->SetScrollSensitivity(1);

        Templates = Engine::GameObject::Create("Templates", canvas->transform());
        Templates->SetActive(false);
        Provider.TemplateA = MakeTemplate("RowA", "a");
        Provider.TemplateB = MakeTemplate("RowB", "b");
        // Done here and not in Fill, so a test can ask the factory for rows without the list.
        Factory.InitializeFactory(Provider);
        Harness.Step();
    }

    TestRow* MakeTemplate(const std::string& name, const std::string& kind) {
        Engine::GameObject* object = Engine::GameObject::Create(name, Templates->transform());
        auto* row = object->AddComponent<TestRow>();
        row->ObjectType = kind;
        return row;
    }

    void Fill(std::vector<float> heights) {
        Provider.Heights = std::move(heights);
        List->UpdateScroll(Provider, Factory);
    }

    // Declared first, so it is constructed before the body creates objects and destroyed after the
    // other members.
    Engine::HeadlessHarness Harness;
    Engine::RectTransform* Content = nullptr;
    VaneScrollV2* List = nullptr;
    Engine::GameObject* Templates = nullptr;
    HeightsProvider Provider;
    AwardsRowsPoolFactory Factory;
};

} // namespace Corvane::Awards::UI::Testing
