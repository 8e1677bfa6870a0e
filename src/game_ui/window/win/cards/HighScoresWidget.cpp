/*
 * Fills a card with the player's best scores for four periods and the change in each, and builds
 * that card's object tree in code. Build creates the rows and stores their text and indicator
 * components in the card's handles; Show later reads the figures from the facade and SetHighScores
 * writes them through those handles.
 */
#include "game_ui/window/win/cards/HighScoresWidget.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/image/Image.h"
#include "l10n/LocalizedTextTextField.h"
#include "records/scores/HighScoresFacade.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::GameUi {

void HighScoresWidget::DescribeCopy(Engine::CopyDescription<HighScoresWidget>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&HighScoresWidget::_allTimeScore)
        .Reference(&HighScoresWidget::_monthlyScore)
        .Reference(&HighScoresWidget::_weeklyScore)
        .Reference(&HighScoresWidget::_dailyScore)
        .Reference(&HighScoresWidget::_allTimeScoreDelta)
        .Reference(&HighScoresWidget::_monthlyScoreDelta)
        .Reference(&HighScoresWidget::_weeklyScoreDelta)
        .Reference(&HighScoresWidget::_dailyScoreDelta)
        .Reference(&HighScoresWidget::_rootCanvasGroup)
        .Reference(&HighScoresWidget::_rootRectTransform);
}

namespace {

void Write(const Engine::Handle<Engine::TextComponent>& text, std::int32_t value) {
    if (Engine::TextComponent* field = text.Get())
        field->SetText(SeedsUtils::ScoreFormat(value));
}

void Delta(const Engine::Handle<StatisticsScoreChange>& change, std::int32_t value) {
    if (StatisticsScoreChange* indicator = change.Get())
        indicator->SetDelta(value);
}

} // namespace

void HighScoresWidget::Init() {}

void HighScoresWidget::Show() {
    // Without a facade the texts keep what they had, but the show event is still raised for its
    // subscribers.
    if (_highScoresFacade) {
        const HighScores::HighScoresValuesData deltas = _highScoresFacade->CalculateWinScreenDeltas();
        const HighScores::HighScoresValuesData values = _highScoresFacade->CalculateWinScreenValues();
        SetHighScores(values, deltas);
    }
    // Raised after the figures are written, so a subscriber that rebuilds the layout, as
    // WinScreenWidgets does, measures the filled card.
    _onShow.Invoke();
}

void HighScoresWidget::SetHighScores(const std::optional<HighScores::HighScoresValuesData>& values,
                                     const std::optional<HighScores::HighScoresValuesData>& deltas) {
    // Both sets are needed: if either is missing nothing is written, so scores never appear beside
    // changes from another update.
    if (!values || !deltas)
        return;
    Write(_allTimeScore, values->AllTime);
    Write(_monthlyScore, values->Monthly);
    Write(_weeklyScore, values->Weekly);
    Write(_dailyScore, values->Daily);
    Delta(_allTimeScoreDelta, deltas->AllTime);
    Delta(_monthlyScoreDelta, deltas->Monthly);
    Delta(_weeklyScoreDelta, deltas->Weekly);
    Delta(_dailyScoreDelta, deltas->Daily);
}

namespace HighScoresWidgetTemplate {

namespace {

constexpr Engine::Color Ink{0.13f, 0.2f, 0.36f, 1};
constexpr Engine::Color Gain{0.16f, 0.62f, 0.33f, 1};

using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

} // namespace

HighScoresWidget* Build(Engine::Transform* parent) {
    constexpr float RowHeight = 30;
    Engine::GameObject* root = Engine::GameObject::Create("HighScoresWidget", parent);
    // Four rows of 30 plus 10 above and 10 below give a height of 140. The layout element repeats
    // it as the preferred height, for a parent layout group that sizes its children.
    root->rectTransform()->SetSizeDelta({320, 4 * RowHeight + 20});
    root->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(4 * RowHeight + 20);
    auto* background = root->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color{1, 1, 1, 0.92f});
    auto* card = root->AddComponent<HighScoresWidget>();
    card->_rootCanvasGroup = root->AddComponent<Engine::CanvasGroup>();
    card->_rootRectTransform = root->rectTransform();
    struct Period {
        const char* Name;
        const char* Key;
        // Points at the card's own handle fields, so that the loop below can fill them while it
        // builds the rows.
        Engine::Handle<Engine::TextComponent>* Value;
        Engine::Handle<StatisticsScoreChange>* Change;
    };
    const Period periods[] = {
        {"AllTime", "game_screen_best_score_all_time", &card->_allTimeScore, &card->_allTimeScoreDelta},
        {"Month", "game_screen_best_score_month", &card->_monthlyScore, &card->_monthlyScoreDelta},
        {"Week", "game_screen_best_score_week", &card->_weeklyScore, &card->_weeklyScoreDelta},
        {"Today", "game_screen_best_score_today", &card->_dailyScore, &card->_dailyScoreDelta},
    };
    // Row centres measured down from the card's top edge: -25, -55, -85 and -115. The last row
    // ends at -130, which leaves the lower margin of 10.
    float y = -10 - RowHeight / 2;
    for (const Period& period : periods) {
        Engine::GameObject* row =
            Node(period.Name, root->transform(), {0, 1}, {1, 1}, {-24, RowHeight}, {0, y});
        // The anchors split the row's width: half for the name, the next 30 percent for the score
        // and the last 20 percent for the change.
        Engine::GameObject* name = Node("Name", row->transform(), {0, 0}, {0.5f, 1});
        Label(name, 14, Ink, Engine::TextAlignmentOptions::Left);
        // The name is set by localization key, not as fixed text.
        name->AddComponent<Localization::LocalizedTextTextField>()->SetKeyProperty(period.Key);
        Engine::GameObject* value = Node("Value", row->transform(), {0.5f, 0}, {0.8f, 1});
        *period.Value = Label(value, 16, Ink, Engine::TextAlignmentOptions::Right);
        Engine::GameObject* gain = Node("Gain", row->transform(), {0.8f, 0}, {1, 1});
        auto* change = gain->AddComponent<StatisticsScoreChange>();
        change->_deltaText = Label(gain, 13, Gain, Engine::TextAlignmentOptions::Right);
        // The indicator starts inactive, so a freshly built row shows only its name and score.
        gain->SetActive(false);
        *period.Change = change;
        y -= RowHeight;
    }
    return card;
}

} // namespace HighScoresWidgetTemplate

} // namespace Corvane::Tallyrun::GameUi
