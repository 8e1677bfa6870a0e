#include "awards/ui/gallery/AwardsListsPage.h"

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "awards/ui/scroller/AScrollerRowItem.h"
#include "awards/ui/scroller/AwardsRowsPoolFactory.h"
#include "awards/ui/scroller/IScrollerDataProvider.h"
#include "awards/ui/scroller/PooledListTemplate.h"
#include "awards/ui/scroller/VaneScrollV2.h"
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

constexpr float CellMargin = 16;
constexpr float CellGap = 8;

struct Cell {
    std::string Title;
    std::string Detail;
    Color Face;
};
struct Header {
    std::string Text;
};
using Item = std::variant<int, Header, std::vector<Cell>>;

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

// A tab's rows: spaces, year headers and rows of tiles, laid out as the
// awards tabs lay theirs out.
class SampleProvider final : public IScrollerDataProvider {
public:
    SampleProvider(std::vector<Item> items, int perRow, float rowHeight, TilesRow* tiles, TextRow* header,
                   SpaceRow* space)
        : _items(std::move(items)), _perRow(perRow), _rowHeight(rowHeight), _tiles(tiles), _header(header),
          _space(space) {}

    int GetCount() override { return static_cast<int>(_items.size()); }
    AScrollerRowItem* GetItemReference(int index) override {
        const Item& item = _items[static_cast<std::size_t>(index)];
        if (std::holds_alternative<int>(item)) {
            return _space;
        }
        if (std::holds_alternative<Header>(item)) {
            return _header;
        }
        return _tiles;
    }
    void FillItem(AScrollerRowItem& row, int index) override {
        const Item& item = _items[static_cast<std::size_t>(index)];
        if (const int* space = std::get_if<int>(&item)) {
            row.SetHeight(static_cast<float>(*space));
        } else if (const Header* header = std::get_if<Header>(&item)) {
            row.transform()->GetChild(0)->GetComponent<TextComponent>()->SetText(header->Text);
            row.SetHeight(34);
        } else {
            FillTiles(row, std::get<std::vector<Cell>>(item));
            row.SetHeight(_rowHeight);
        }
    }

private:
    // Tiles as wide as the row allows: margins at both ends, a gap between.
    void FillTiles(AScrollerRowItem& row, const std::vector<Cell>& cells) const {
        const float width = static_cast<RectTransform*>(row.transform()->parent())->rect().width;
        const float cellWidth = (width - 2 * CellMargin - static_cast<float>(_perRow - 1) * CellGap) /
                                static_cast<float>(_perRow);
        for (int i = 0; i < row.transform()->childCount(); ++i) {
            Transform* tile = row.transform()->GetChild(i);
            const bool used = i < static_cast<int>(cells.size());
            tile->gameObject()->SetActive(used);
            if (!used) {
                continue;
            }
            const Cell& cell = cells[static_cast<std::size_t>(i)];
            auto* rect = static_cast<RectTransform*>(tile);
            const float x = CellMargin + static_cast<float>(i) * (cellWidth + CellGap);
            rect->SetOffsetMin({x, 0});
            rect->SetOffsetMax({x + cellWidth, 0});
            tile->GetComponent<Image>()->SetColor(cell.Face);
            tile->GetChild(0)->GetComponent<TextComponent>()->SetText(cell.Title);
            tile->GetChild(1)->GetComponent<TextComponent>()->SetText(cell.Detail);
        }
    }

    std::vector<Item> _items;
    int _perRow;
    float _rowHeight;
    TilesRow* _tiles;
    TextRow* _header;
    SpaceRow* _space;
};

// Spaces as the tabs put them: 16 before the first section and after each
// header, `between` between full rows, `sectionGap` before each later
// section, 24 at the end.
std::vector<Item> Sections(const std::vector<std::pair<std::string, std::vector<Cell>>>& sections, int perRow,
                           int between, int sectionGap) {
    std::vector<Item> items;
    for (const auto& [name, cells] : sections) {
        items.emplace_back(items.empty() ? 16 : sectionGap);
        items.emplace_back(Header{name});
        items.emplace_back(16);
        for (std::size_t at = 0; at < cells.size(); at += static_cast<std::size_t>(perRow)) {
            const std::size_t end = std::min(cells.size(), at + static_cast<std::size_t>(perRow));
            items.emplace_back(std::vector<Cell>(cells.begin() + static_cast<std::ptrdiff_t>(at),
                                                 cells.begin() + static_cast<std::ptrdiff_t>(end)));
            if (end < cells.size()) {
                items.emplace_back(between);
            }
        }
    }
    items.emplace_back(24);
    return items;
}

std::vector<Item> SampleCups() {
    std::vector<std::pair<std::string, std::vector<Cell>>> years;
    for (int year = 2026; year >= 2019; --year) {
        std::vector<Cell> cups;
        for (int month = 11; month >= 0; --month) {
            const int days = month == 1 ? 28 : (month % 2 == (month < 7 ? 0 : 1) ? 31 : 30);
            const int done = (year * 7 + month * 5) % (days + 1);
            const float share = static_cast<float>(done) / static_cast<float>(days);
            cups.push_back({Months[static_cast<std::size_t>(month)], std::to_string(done) + "/" + std::to_string(days),
                            done == days ? Color(0.96f, 0.72f, 0.2f) : Color(0.55f + 0.3f * share, 0.62f, 0.78f)});
        }
        years.emplace_back(std::to_string(year), std::move(cups));
    }
    return Sections(years, 3, 30, 16);
}

std::vector<Item> SampleTrophies() {
    const std::array<const char*, 4> crowns = {"Gold 1", "Silver 150", "Bronze 300", "7"};
    const std::array<Color, 4> faces = {Color(0.96f, 0.76f, 0.25f), Color(0.75f, 0.78f, 0.82f),
                                        Color(0.8f, 0.55f, 0.35f), Color(0.5f, 0.65f, 0.85f)};
    std::vector<std::pair<std::string, std::vector<Cell>>> years;
    int n = 0;
    for (int year = 2026; year >= 2020; --year) {
        std::vector<Cell> trophies;
        for (int i = 0; i < 4 + year % 5; ++i, ++n) {
            trophies.push_back({"Event " + std::to_string(n + 1), crowns[static_cast<std::size_t>(n % 4)],
                                faces[static_cast<std::size_t>(n % 4)]});
        }
        years.emplace_back(std::to_string(year), std::move(trophies));
    }
    return Sections(years, 3, 24, 24);
}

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

struct Templates {
    TilesRow* Tiles = nullptr;
    TextRow* Header = nullptr;
    SpaceRow* Space = nullptr;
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

SampleTab* MakeTab(const char* name, Transform* area, const Templates& templates, std::vector<Item> items,
                   float rowHeight, std::function<void(const std::string&)> print) {
    RectTransform* holder = Box(name, area, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    const PooledListParts parts = MakePooledList(holder);
    auto* tab = holder->gameObject()->AddComponent<SampleTab>();
    tab->Name = name;
    tab->List = parts.List;
    tab->Print = std::move(print);
    tab->Provider = std::make_unique<SampleProvider>(std::move(items), 3, rowHeight, templates.Tiles,
                                                     templates.Header, templates.Space);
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
    const Templates cupTemplates = MakeTemplates(templateHolder->transform(), 148);
    const Templates trophyTemplates = MakeTemplates(templateHolder->transform(), 164);
    SampleTab* cups = MakeTab("Challenges", area, cupTemplates, SampleCups(), 148, print);
    SampleTab* trophies = MakeTab("Events", area, trophyTemplates, SampleTrophies(), 164, print);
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
