#include "awards/ui/gallery/AwardsListsPage.h"

#include <array>
#include <cmath>
#include <string>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "awards/ui/rows/AwardsRowLayout.h"
#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "awards/ui/tabs/AwardsTabItems.h"
#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardEventModel.h"
#include "awards/records/AwardState.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "ui/gallery/PageParts.h"

namespace Corvane::Awards::UI::Gallery {

namespace {

using namespace Engine;
using Corvane::Gallery::Box;
using Corvane::Gallery::Fill;
using Corvane::Gallery::Label;

using AwardsRowLayout::CellGap;
constexpr float CellMargin = AwardsRowLayout::RowMarginPhone;

struct Cell {
    std::string Title;
    std::string Detail;
    Color Face;
};

const std::array<const char*, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A row of award tiles: each child tile holds a title and a detail label.
class TilesRow : public AScrollerRowItem {
public:
    static void DescribeCopy(CopyDescription<TilesRow>& d) { d.Base<AScrollerRowItem>(); }
};

class TextRow : public AScrollerRowItem {
public:
    static void DescribeCopy(CopyDescription<TextRow>& d) { d.Base<AScrollerRowItem>(); }
};

class SpaceRow : public AScrollerRowItem {
public:
    static void DescribeCopy(CopyDescription<SpaceRow>& d) { d.Base<AScrollerRowItem>(); }
};

struct Templates {
    TilesRow* Tiles = nullptr;
    TextRow* Header = nullptr;
    SpaceRow* Space = nullptr;
};

// A tab's items over sample awards, each award drawn as a tile.
class SampleProvider final : public IScrollerDataProvider {
public:
    using Describe = std::function<Cell(const AwardPtr&)>;
    SampleProvider(std::vector<TabItem> items, float rowHeight, Templates templates, Describe describe)
        : _items(std::move(items)), _rowHeight(rowHeight), _templates(templates), _describe(std::move(describe)) {}

    int GetCount() override { return static_cast<int>(_items.size()); }
    AScrollerRowItem* GetItemReference(int index) override {
        const TabItem& item = _items[static_cast<std::size_t>(index)];
        if (std::holds_alternative<int>(item)) {
            return _templates.Space;
        }
        if (std::holds_alternative<HeaderItem>(item)) {
            return _templates.Header;
        }
        return _templates.Tiles;
    }
    void FillItem(AScrollerRowItem& row, int index) override {
        const TabItem& item = _items[static_cast<std::size_t>(index)];
        if (const int* space = std::get_if<int>(&item)) {
            row.SetHeight(static_cast<float>(*space));
        } else if (const HeaderItem* header = std::get_if<HeaderItem>(&item)) {
            row.transform()->GetChild(0)->GetComponent<TextComponent>()->SetText(header->Text);
            row.SetHeight(34);
        } else {
            FillTiles(row, std::get<AwardsRowData>(item));
            row.SetHeight(_rowHeight);
        }
    }

private:
    // Tiles as wide as the row allows: margins at both ends, a gap between.
    void FillTiles(AScrollerRowItem& row, const AwardsRowData& data) const {
        const float width = static_cast<RectTransform*>(row.transform()->parent())->rect().width;
        const float cellWidth = AwardsRowLayout::CellWidth(width, CellMargin, CellMargin, CellGap, data.CountInRow);
        for (int i = 0; i < row.transform()->childCount(); ++i) {
            Transform* tile = row.transform()->GetChild(i);
            const bool used = i < static_cast<int>(data.Awards.size());
            tile->gameObject()->SetActive(used);
            if (!used) {
                continue;
            }
            const Cell cell = _describe(data.Awards[static_cast<std::size_t>(i)]);
            auto* rect = static_cast<RectTransform*>(tile);
            const float x = AwardsRowLayout::CellX(CellMargin, CellGap, cellWidth, i);
            rect->SetOffsetMin({x, 0});
            rect->SetOffsetMax({x + cellWidth, 0});
            tile->GetComponent<Image>()->SetColor(cell.Face);
            tile->GetChild(0)->GetComponent<TextComponent>()->SetText(cell.Title);
            tile->GetChild(1)->GetComponent<TextComponent>()->SetText(cell.Detail);
        }
    }

    std::vector<TabItem> _items;
    float _rowHeight;
    Templates _templates;
    Describe _describe;
};

// Sample cups: one a month from 2019 to 2026 with some progress, and a
// second, weaker cup for some months that the month's entry leaves out.
struct SampleCups {
    std::map<std::uint32_t, std::map<std::string, std::string>> Params;
    std::vector<AwardPtr> Cups;

    SampleCups() {
        for (int year = 2019; year <= 2026; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const int days = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
                const int done = (year * 7 + month * 5) % (days + 1);
                Add(static_cast<std::uint32_t>(year * 100 + month), month, year, done, days);
                if (month % 4 == 0) {
                    Add(static_cast<std::uint32_t>(year * 100 + month + 50), month, year, 0, days);
                }
            }
        }
    }
    void Add(std::uint32_t id, int month, int year, int done, int days) {
        auto cup = std::make_shared<DataModels::AwardChallengeModel>();
        cup->SetAwardId(id);
        cup->SetState(done == days ? AwardState::Accepted : AwardState::Locked);
        cup->CurrentValue = done;
        cup->RequiredValue = days;
        Params[id] = {{"dc_month", std::to_string(month)}, {"dc_year", std::to_string(year)}};
        Cups.push_back(std::move(cup));
    }
    const std::string* Param(std::uint32_t id, const char* key) const {
        auto award = Params.find(id);
        if (award == Params.end()) {
            return nullptr;
        }
        auto value = award->second.find(key);
        return value == award->second.end() ? nullptr : &value->second;
    }
    std::vector<TabItem> Items() const {
        std::vector<TabItem> items;
        for (const CupsOfYear& year : ChallengeSections(Cups, [this](std::uint32_t id, const char* key) {
                 return Param(id, key);
             })) {
            AddSection(items, std::to_string(year.Year), year.Cups, 3, ChallengesSpacing);
        }
        items.emplace_back(EndSpace);
        return items;
    }
    Cell Describe(const AwardPtr& award) const {
        const auto& cup = static_cast<const DataModels::AwardChallengeModel&>(*award);
        const int month = std::stoi(*Param(cup.AwardId(), "dc_month"));
        const float share = static_cast<float>(cup.CurrentValue) / static_cast<float>(cup.RequiredValue);
        return {Months[static_cast<std::size_t>(month - 1)],
                std::to_string(cup.CurrentValue) + "/" + std::to_string(cup.RequiredValue),
                cup.IsDone() ? Color(0.96f, 0.72f, 0.2f) : Color(0.55f + 0.3f * share, 0.62f, 0.78f)};
    }
};

// Sample trophies by year, newest first, with the crowns they would wear.
struct SampleTrophies {
    std::vector<std::vector<AwardPtr>> Years;

    SampleTrophies() {
        std::uint32_t id = 1;
        for (int year = 2026; year >= 2020; --year) {
            std::vector<AwardPtr> trophies;
            for (int i = 0; i < 4 + year % 5; ++i) {
                auto trophy = std::make_shared<DataModels::AwardEventModel>();
                trophy->SetAwardId(id++);
                trophy->SetState(AwardState::Accepted);
                trophies.push_back(std::move(trophy));
            }
            Years.push_back(std::move(trophies));
        }
    }
    std::vector<TabItem> Items() const {
        std::vector<TabItem> items;
        for (std::size_t i = 0; i < Years.size(); ++i) {
            AddSection(items, std::to_string(2026 - static_cast<int>(i)), Years[i], 3, EventsSpacing);
        }
        items.emplace_back(EndSpace);
        return items;
    }
    static Cell Describe(const AwardPtr& award) {
        static const std::array<const char*, 4> crowns = {"Gold 1", "Silver 150", "Bronze 300", "7"};
        static const std::array<Color, 4> faces = {Color(0.96f, 0.76f, 0.25f), Color(0.75f, 0.78f, 0.82f),
                                                   Color(0.8f, 0.55f, 0.35f), Color(0.5f, 0.65f, 0.85f)};
        const std::size_t kind = (award->AwardId() - 1) % 4;
        return {"Event " + std::to_string(award->AwardId()), crowns[kind], faces[kind]};
    }
};

Button* TextButton(const char* name, RectTransform* rect, const std::string& text) {
    rect->gameObject()->SetName(name);
    Fill(rect, Color(0.18f, 0.53f, 0.93f), true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    Label(Box("Label", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0}), text, 16, Color::white());
    return button;
}

// One tab: its list, pools and rows, and a line when a scroll settles.
class SampleTab final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<SampleTab>& d) { d.Base<Behaviour>(); }

    std::string Name;
    VaneScrollV2* List = nullptr;
    std::unique_ptr<SampleProvider> Provider;
    AwardsRowsPoolFactory Factory;
    std::function<void(const std::string&)> Print;

    void Show() {
        gameObject()->SetActive(true);
        List->UpdateScroll(*Provider, Factory);
    }
    void Hide() {
        List->StopMovement();
        List->Release();
        gameObject()->SetActive(false);
    }

protected:
    void Update() override {
        const float offset = List->ScrollOffset();
        if (std::fabs(offset - _lastOffset) > 0.001f) {
            _moving = true;
        } else if (_moving && !List->Dragging() && List->Velocity().y == 0) {
            _moving = false;
            if (Print) {
                Print("list " + Name + " offset " + std::to_string(static_cast<int>(std::lround(offset))) + " rows " +
                      std::to_string(List->CurrentTopIndex()) + "-" + std::to_string(List->CurrentBottomIndex()) +
                      " of " + std::to_string(List->TotalCount()));
            }
        }
        _lastOffset = offset;
    }

private:
    float _lastOffset = 0;
    bool _moving = false;
};

Templates MakeTemplates(Transform* parent, float rowHeight) {
    Templates t;
    GameObject* tiles = GameObject::Create("AwardRow", parent);
    tiles->rectTransform()->SetSizeDelta({0, rowHeight});
    t.Tiles = tiles->AddComponent<TilesRow>();
    t.Tiles->ObjectType = "AwardRow";
    for (int i = 0; i < 4; ++i) {
        RectTransform* tile = Box("Tile", tiles->transform(), {0, 0}, {0, 1}, {0, 0}, {100, 0});
        Fill(tile, Color::white(), true);
        Label(Box("Title", tile, {0, 0.5f}, {1, 1}, {4, 0}, {-4, -8}), "", 18, Color(0.15f, 0.2f, 0.3f));
        Label(Box("Detail", tile, {0, 0}, {1, 0.5f}, {4, 8}, {-4, 0}), "", 15, Color(0.25f, 0.3f, 0.4f));
    }
    GameObject* header = GameObject::Create("Header", parent);
    t.Header = header->AddComponent<TextRow>();
    t.Header->ObjectType = "Header";
    Label(Box("Text", header->transform(), {0, 0}, {1, 1}, {CellMargin, 0}, {-CellMargin, 0}), "", 22,
          Color(0.2f, 0.28f, 0.38f), TextAlignmentOptions::MidlineLeft);
    GameObject* space = GameObject::Create("Space", parent);
    t.Space = space->AddComponent<SpaceRow>();
    t.Space->ObjectType = "Space";
    return t;
}

SampleTab* MakeTab(const char* name, Transform* area, const Templates& templates, std::vector<TabItem> items,
                   float rowHeight, SampleProvider::Describe describe, std::function<void(const std::string&)> print) {
    RectTransform* holder = Box(name, area, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    const PooledListParts parts = MakePooledList(holder);
    auto* tab = holder->gameObject()->AddComponent<SampleTab>();
    tab->Name = name;
    tab->List = parts.List;
    tab->Print = std::move(print);
    tab->Provider = std::make_unique<SampleProvider>(std::move(items), rowHeight, templates, std::move(describe));
    tab->Factory.InitializeFactory(*tab->Provider);
    return tab;
}

} // namespace

GameObject* BuildAwardsListsPage(std::function<void(const std::string&)> print) {
    GameObject* canvas = Corvane::Gallery::PageCanvas("AwardsListsPage");
    canvas->AddComponent<GraphicRaycaster>();
    Fill(Box("Background", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), Color(0.93f, 0.94f, 0.97f));
    GameObject* view = Corvane::Gallery::ViewRootObject("View", canvas->transform());
    view->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    Button* challenges = TextButton("ChallengesTab", Box("Challenges", view->transform(), {0, 1}, {0.5f, 1},
                                                         {16, -60}, {-4, -16}),
                                    "Challenges");
    Button* events = TextButton("EventsTab", Box("Events", view->transform(), {0.5f, 1}, {1, 1}, {4, -60}, {-16, -16}),
                                "Events");
    RectTransform* area = Box("Lists", view->transform(), {0, 0}, {1, 1}, {0, 0}, {0, -72});

    GameObject* templateHolder = GameObject::Create("Templates", view->transform());
    templateHolder->SetActive(false);
    const Templates cupTemplates = MakeTemplates(templateHolder->transform(), AwardsRowLayout::CupRowHeight);
    const Templates trophyTemplates = MakeTemplates(templateHolder->transform(), AwardsRowLayout::TrophyRowHeight);
    auto cupSamples = std::make_shared<const SampleCups>();
    auto trophySamples = std::make_shared<const SampleTrophies>();
    SampleTab* cups = MakeTab("Challenges", area, cupTemplates, cupSamples->Items(), AwardsRowLayout::CupRowHeight,
                              [cupSamples](const AwardPtr& award) { return cupSamples->Describe(award); }, print);
    SampleTab* trophies = MakeTab("Events", area, trophyTemplates, trophySamples->Items(), AwardsRowLayout::TrophyRowHeight,
                                  &SampleTrophies::Describe, print);
    trophies->gameObject()->SetActive(false);

    auto show = [cups, trophies, print](SampleTab* shown) {
        (shown == cups ? trophies : cups)->Hide();
        shown->Show();
        if (print) {
            print("tab " + shown->Name);
        }
    };
    challenges->onClick().Subscribe([show, cups] { show(cups); }).Detach();
    events->onClick().Subscribe([show, trophies] { show(trophies); }).Detach();
    // The rows are sized from the laid-out list.
    auto* start = canvas->AddComponent<Corvane::Gallery::AfterLayout>();
    start->Run = [cups] { cups->Show(); };
    canvas->SetActive(true);
    return canvas;
}

} // namespace Corvane::Awards::UI::Gallery
