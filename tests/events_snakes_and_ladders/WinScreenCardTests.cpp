/*
 * Tests the race line on the win screen card, first as plain calculation and then on real widgets.
 * RaceLine::Order turns event data into racers sorted from the last place to the first, and Layout
 * gives them x positions and places the finish marker. Race builds the event data for both parts,
 * and Line turns a layout into short text that can be compared at once. The card tests then start,
 * show and end a fake event and read the widgets' state.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRaceLine.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetContent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetItem.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetPlace.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersWinScreenWidgetTemplate.h"
#include "events_snakes_and_ladders/SnlModuleFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace RaceLine = SnakesAndLaddersRaceLine;

// FinishDate stays 0 for an opponent who has not finished; the finished ones in these tests are
// given a date.
struct Opponent {
    std::uint8_t Id;
    std::uint32_t Cell;
    std::uint32_t FinishDate = 0;
};

// Fills only the fields that the race line tests vary and leaves the rest at their defaults. The
// user has no finish date here; a finished user is expressed by standing on the last cell, with
// the place passed to Order separately.
SnakesAndLaddersEventData Race(std::uint32_t userCell, std::vector<Opponent> opponents,
                               std::uint16_t board = 100) {
    SnakesAndLaddersEventData data;
    data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
    data.Board->BoardSize = board;
    data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    data.Progress->CellPosition = userCell;
    for (const Opponent& o : opponents) {
        SnakesAndLaddersEventEnemyData enemy;
        enemy.EnemyId = o.Id;
        enemy.CellPosition = o.Cell;
        enemy.FinishDate = o.FinishDate;
        data.Enemies.push_back(enemy);
    }
    return data;
}

// Left to right: "u40" for the user on 40, "3:55" for opponent 3 on 55, "|"
// for the finish marker; each racer followed by its place.
std::string Line(std::vector<SnakesAndLaddersRacer> racers, std::uint32_t board, std::size_t views = 99) {
    // With the default of 99 views there is room for every racer in these tests. Item i of the
    // layout belongs to racer i, so the text depends on both lists having the same order.
    const auto placement = RaceLine::Layout(racers, board, views, {300, 8, 4, 6, 26});
    std::string line;
    bool marked = false;
    for (std::size_t i = 0; i < placement.ItemX.size(); ++i) {
        // The marker goes before the first item that lies to the right of it. If there is none, it
        // is added at the end, which is why expected strings that have the marker inside end with
        // a space and the others end with "|".
        if (!marked && placement.FinishX < placement.ItemX[i]) {
            line += "| ";
            marked = true;
        }
        const auto& r = racers[i];
        line += (r.IsPlayer ? "u" : std::to_string(r.Id) + ":") + std::to_string(r.Points) + "#" +
                std::to_string(r.Place) + (r.IsFinished ? "f " : " ");
    }
    return marked ? line : line + "|";
}

TEST(SnlRaceLine, RacersStandFromTheLastPlaceToTheFirstWithTheFinishMarkerBeforeTheFinished) {
    struct Case {
        const char* Name;
        SnakesAndLaddersEventData Data;
        std::uint8_t FinishPosition;
        std::string Expected;
    };
    // On equal cells the user gets the better place: both stand on 40, and the user is third and
    // opponent 2 fourth. Among the finished, the earlier date wins, so date 300 comes before 500.
    // The user's recorded place is kept where it fits: place 3 falls between opponents 3 and 2. It
    // is limited by the number of finished racers, so 5 becomes 2 when only two have finished.
    const Case cases[] = {
        {"the user at equal cells goes first", Race(40, {{1, 55}, {2, 40}, {3, 12}, {4, 100, 900}}), 0,
         "3:12#5 2:40#4 u40#3 1:55#2 | 4:100#1f "},
        {"finished opponents by finish date", Race(50, {{1, 100, 500}, {2, 100, 300}}), 0,
         "u50#3 | 1:100#2f 2:100#1f "},
        {"nobody finished", Race(7, {{1, 9}, {2, 3}}), 0, "2:3#3 u7#2 1:9#1 |"},
        {"the user finished third among the finished",
         Race(100, {{1, 100, 100}, {2, 100, 400}, {3, 100, 200}, {4, 60}}), 3,
         "4:60#5 | 2:100#4f u100#3f 3:100#2f 1:100#1f "},
        {"a user's place past the finished keeps it behind them", Race(100, {{1, 100, 100}}), 5,
         "| u100#2f 1:100#1f "},
        {"a user finished with no place recorded goes first among them", Race(100, {{1, 100, 100}}), 0,
         "| 1:100#2f u100#1f "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Line(RaceLine::Order(c.Data, c.FinishPosition), 100), c.Expected);
    }
}

TEST(SnlRaceLine, ItemsShareTheWidthLeftByPaddingAndTheMarker) {
    auto racers = RaceLine::Order(Race(40, {{1, 55}, {2, 40}, {3, 12}, {4, 100, 900}}), 0);
    // The numbers are the width 300, the padding 8, the space between items 4, the gap on each
    // side of the marker 6 and the marker width 26.
    const auto placement = RaceLine::Layout(racers, 100, 5, {300, 8, 4, 6, 26});
    // (300 - 16 - 26 - 12 + 8) / 5 - 4
    EXPECT_FLOAT_EQ(placement.ItemWidth, 46.8f);
    ASSERT_EQ(placement.ItemX.size(), 5u);
    EXPECT_FLOAT_EQ(placement.ItemX[0], 8);
    EXPECT_FLOAT_EQ(placement.ItemX[3], 8 + 3 * 50.8f);
    // The fourth item ends at 8 + 3 * 50.8 + 46.8 = 207.2, and the gap of 6 puts the marker at
    // 213.2. The marker and its second gap then reach 245.2, where the fifth item starts.
    EXPECT_FLOAT_EQ(placement.FinishX, 8 + 4 * 50.8f + 2);
    EXPECT_FLOAT_EQ(placement.ItemX[4] + placement.ItemWidth, 300 - 8) << "the line ends at the padding";

    auto none = RaceLine::Order(Race(1, {}), 0);
    EXPECT_FLOAT_EQ(RaceLine::Layout(none, 100, 0, {300, 8, 4, 6, 26}).FinishX, 8 + 6 - 4) << "no item views";
}

TEST(SnlRaceLine, FewerViewsShowTheLastPlacesAndMoreViewsStayUnused) {
    const auto data = Race(40, {{1, 55}, {2, 40}, {3, 12}, {4, 100, 900}});
    // Three views show places 5, 4 and 3. The finished opponent is not among them, so the marker
    // stands at the end of the line.
    EXPECT_EQ(Line(RaceLine::Order(data, 0), 100, 3), "3:12#5 2:40#4 u40#3 |");
    auto racers = RaceLine::Order(data, 0);
    EXPECT_EQ(RaceLine::Layout(racers, 100, 8, {300, 8, 4, 6, 26}).ItemX.size(), 5u);
}

// The registered card body over a fake event whose race is on a 100-cell
// board: the user on 40, opponents on 55, 40, 12 and a finished 100.
class SnlWinScreenCard : public SnlModuleFixture {
protected:
    // The event's data is replaced before the card is created, so the first layout already sees
    // this race. The card body is a copy of the registered prototype placed under a root of known
    // size.
    SnlWinScreenCard() {
        Started().SetEvents(Core::ConfiguredEvents{Config(1)});
        _made[0]->Data() = Race(40, {{1, 55}, {2, 40}, {3, 12}, {4, 100, 900}});
        RegisterWinScreenWidget();
        _root = Engine::GameObject::Create("card");
        _root->rectTransform()->SetSizeDelta({320, 100});
        _content = Engine::Object::Instantiate(WinScreenWidgetPrototype()->gameObject(), _root->transform())
                       ->GetComponent<SnakesAndLaddersWinScreenWidgetContent>();
        _content->gameObject()->SetActive(true);
    }
    // Makes new content data on each call, so a test can try again after changing the state of the
    // event.
    bool Init() {
        return _content->OnInit(
            std::make_shared<SnakesAndLaddersWinScreenWidgetContentData>(nullptr, _made[0]));
    }
    // Lists the points from left to right, with "-" for an item whose points are hidden, and ends
    // with the text on the finish marker.
    std::string Cells() const {
        std::string cells;
        for (const auto& item : _content->_items) {
            cells += item->_points->gameObject()->activeSelf() ? item->_points->text() + " " : "- ";
        }
        return cells + _content->_finishText->text();
    }

    Engine::GameObject* _root = nullptr;
    SnakesAndLaddersWinScreenWidgetContent* _content = nullptr;
};

TEST_F(SnlWinScreenCard, TheShownCardLaysOutTheRaceAndTellsTheEventOnce) {
    ASSERT_TRUE(Init());
    _content->ShowLogic();
    EXPECT_EQ(Cells(), "12 40 40 55 - 100") << "the finished opponent's cell is hidden";
    // Item 2 is the user. Item 1 shows the same cell, 40, but belongs to opponent 2, so the
    // outline has to follow the racer and not the number.
    EXPECT_TRUE(_content->_items[2]->ItemData().IsPlayer);
    EXPECT_TRUE(_content->_items[2]->_outline->activeSelf());
    EXPECT_FALSE(_content->_items[1]->_outline->activeSelf());
    // The marker lies between item 3 on cell 55 and item 4, the finished opponent.
    EXPECT_LT(_content->_finish->anchoredPosition().x,
              _content->_items[4]->RectTransform()->anchoredPosition().x);
    EXPECT_GT(_content->_finish->anchoredPosition().x,
              _content->_items[3]->RectTransform()->anchoredPosition().x);
    EXPECT_EQ(_made[0]->WidgetShown, 1);
}

// Each opponent's badge wears entry (id - 1) of the screen settings' extra
// looks, in turn; the user's badge is hidden.
TEST_F(SnlWinScreenCard, EachOpponentsBadgeWearsItsExtraLookInTurn) {
    const auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, 1, false);
    // Two looks for four opponents make the choice wrap round: ids 1 and 3 get the first look, ids
    // 2 and 4 the second. The sprites are separate objects, so comparing pointers tells them
    // apart.
    const std::vector<std::shared_ptr<Engine::Sprite>> looks{Engine::Sprite::Create(texture, {0, 0, 8, 8}),
                                                             Engine::Sprite::Create(texture, {0, 0, 4, 4})};
    auto data = std::make_shared<SnakesAndLaddersWinScreenWidgetContentData>(nullptr, _made[0]);
    data->EnemyAdditionalVariants = looks;
    ASSERT_TRUE(_content->OnInit(data));
    _content->ShowLogic();
    int opponents = 0;
    for (const auto& item : _content->_items) {
        const SnakesAndLaddersRacer& racer = item->ItemData();
        SCOPED_TRACE(racer.Id);
        const Engine::Image* badge = item->_playerAdditional.Get();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->gameObject()->activeSelf(), !racer.IsPlayer);
        if (!racer.IsPlayer) {
            ++opponents;
            EXPECT_EQ(badge->sprite(), looks[(racer.Id - 1) % 2].get());
        }
    }
    // Makes sure the loop really met all four opponents; with no items the checks inside it would
    // pass without testing anything.
    EXPECT_EQ(opponents, 4);
}

TEST_F(SnlWinScreenCard, AnEndedEventIsNotLaidOutAgain) {
    ASSERT_TRUE(Init());
    _content->ShowLogic();
    // On cell 60 the user would pass the opponent on 55, so a new layout would read "12 40 55 60 -
    // 100". The unchanged text below shows that none took place.
    _made[0]->Data().Progress->CellPosition = 60;
    _made[0]->Terminated_.Invoke();
    _content->gameObject()->rectTransform()->SetSizeDelta({0, 90});
    _content->ShowLogic();
    EXPECT_EQ(Cells(), "12 40 40 55 - 100") << "termination while shown stops the layout";
    EXPECT_EQ(_made[0]->WidgetShown, 1);

    // Ending is tested in two ways: the Terminated_ signal above reaches a card that is already
    // shown, while this flag is what a card sees when it is set up afterwards.
    _made[0]->IsTerminated_ = true;
    EXPECT_FALSE(Init()) << "an ended event gives no card body";
    _made.clear();
    _controller.reset();
    EXPECT_FALSE(Init()) << "nor a gone one";
}

TEST_F(SnlWinScreenCard, APlaceBadgeTakesItsPlacesColoursOrTheLastEntry) {
    const auto object = Engine::GameObject::Create("place");
    auto* place = object->AddComponent<SnakesAndLaddersWinScreenWidgetPlace>();
    place->_place =
        Engine::GameObject::Create("text", object->transform())->AddComponent<Engine::TextComponent>();
    // Each entry uses one colour channel per field and its own strength, so the text colour cannot
    // be mistaken for another field or another entry.
    for (int i = 1; i <= 5; ++i) {
        const float v = static_cast<float>(i) / 10;
        place->_colors.push_back(
            {Engine::Color(v, 0, 0, 1), Engine::Color(0, v, 0, 1), Engine::Color(0, 0, v, 1)});
    }
    // Pairs a place with the index of its entry. Place 2 takes index 1, and places without an
    // entry of their own, 6 and 0, take the last index, 4. The text still shows the number that
    // was passed in.
    for (const auto& [shown, entry] : {std::pair{2, 1}, std::pair{5, 4}, std::pair{6, 4}, std::pair{0, 4}}) {
        SCOPED_TRACE(shown);
        place->SetPlace(shown);
        EXPECT_EQ(place->_place->text(), std::to_string(shown));
        EXPECT_EQ(place->_place->color(), place->_colors[static_cast<std::size_t>(entry)].TextColor);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
