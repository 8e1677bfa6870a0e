/*
 * Board callbacks arrive with a cell id or a match result and leave as SendNumberSelection calls
 * on the sender. The tap handlers look the cell's number up in the current model through Digit,
 * while OnMatch is handed the number by its caller. Handlers take row before column, but
 * SendNumberSelection takes column before row, so the two are swapped at each call. Misclicks go
 * through AddMisclick into the game profile, whatever the sender does with the event.
 */
#include "platform/game_analytics/OnboardingAnalyticsWrapper.h"

#include "base/EnumNames.h"
#include "board/model/BoardModel.h"
#include "board/model/MatchKind.h"
#include "board/model/MatchType.h"
#include "core/data/RequiredArgument.h"
#include "platform/api/AnalyticsConstants.h"

#include <array>

namespace Corvane::Platform {

namespace {

namespace Names = AnalyticsConstants;
using Tallyrun::Gameplay::MatchKind;
using Tallyrun::Gameplay::MatchType;

constexpr auto MatchTypeNames = std::to_array<Base::EnumName<MatchType>>({
    {MatchType::RowToRow, Names::ParameterMatchTypeNextRow},
    {MatchType::Horizontal, Names::ParameterMatchTypeHorizontal},
    {MatchType::Vertical, Names::ParameterMatchTypeVertical},
    {MatchType::Diagonal, Names::ParameterMatchTypeDiagonal},
});

} // namespace

OnboardingAnalyticsWrapper::OnboardingAnalyticsWrapper(
    std::shared_ptr<Tallyrun::Data::GameProfileManager> gameProfile,
    std::shared_ptr<Tallyrun::Data::GameModelManager> gameModel, std::shared_ptr<GameAnalyticsSender> sender)
    : _gameProfile(std::move(gameProfile)), _gameModel(std::move(gameModel)), _sender(std::move(sender)) {
    DataManagement::RequiredArgument(_gameProfile, "gameProfileManager");
    DataManagement::RequiredArgument(_gameModel, "gameModelManager");
    DataManagement::RequiredArgument(_sender, "sender");
}

// Empty both when there is no model and when the model lacks the cell; the tap handlers send no
// event in either case.
std::optional<std::int32_t> OnboardingAnalyticsWrapper::Digit(std::uint32_t cellId) const {
    const auto model = _gameModel->Model();
    if (!model) {
        return std::nullopt;
    }
    const auto cell = model->FindCell(Tallyrun::Gameplay::CellId(cellId));
    if (!cell) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(cell->Number());
}

// Reads the stored count and sets it one higher, 3 to 4 for instance, through the manager's Set.
void OnboardingAnalyticsWrapper::AddMisclick() {
    _gameProfile->Set(&Tallyrun::Data::GameProfileData::Misclicks, _gameProfile->Data().Misclicks + 1);
}

void OnboardingAnalyticsWrapper::OnFirstCellClicked(std::uint32_t cellId, int row, int column) {
    if (const auto digit = Digit(cellId)) {
        _sender->SendNumberSelection(true, {}, {}, {}, *digit, column, row);
    }
}

void OnboardingAnalyticsWrapper::OnSameCellClicked(std::uint32_t cellId, int row, int column) {
    if (const auto digit = Digit(cellId)) {
        AddMisclick();
        _sender->SendNumberSelection(false, Names::ParameterResultFailPair, {}, {}, *digit, column, row);
    }
}

void OnboardingAnalyticsWrapper::OnNonMatchedClick(std::uint32_t cellId, int row, int column) {
    // The tapped cell becomes the new first selection.
    AddMisclick();
    OnSameCellClicked(cellId, row, column);
    // The same tap is sent a second time as a first click, after the failed pair, so the events
    // follow the order of the selection.
    OnFirstCellClicked(cellId, row, column);
}

void OnboardingAnalyticsWrapper::OnNonMatchedDrag(std::uint32_t cellId, int row, int column) {
    AddMisclick();
    OnSameCellClicked(cellId, row, column);
}

// Differs from OnSameCellClicked only in the result name it sends.
void OnboardingAnalyticsWrapper::OnFailedMatch(std::uint32_t cellId, int row, int column) {
    if (const auto digit = Digit(cellId)) {
        AddMisclick();
        _sender->SendNumberSelection(false, Names::ParameterResultFailPlace, {}, {}, *digit, column, row);
    }
}

void OnboardingAnalyticsWrapper::OnMatch(std::int32_t matchType, std::int32_t matchKind,
                                         std::optional<std::int32_t> digitB, int rowB, int columnB) {
    const auto kind = static_cast<MatchKind>(matchKind);
    // Without a kind there is no pair type to name, so no event goes out.
    if (kind == MatchKind::None) {
        return;
    }
    const auto type = Base::NameIn(MatchTypeNames, static_cast<MatchType>(matchType));
    // A type missing from MatchTypeNames becomes an empty text, which the sender leaves out, and
    // an empty digitB is sent as number -1. A kind that is neither None nor Equal is reported as a
    // ten.
    _sender->SendNumberSelection(false, Names::ParameterResultSuccess, type.value_or(""),
                                 kind == MatchKind::Equal ? Names::ParameterPairTypeEqual
                                                          : Names::ParameterPairTypeTen,
                                 digitB.value_or(-1), columnB, rowB);
}

} // namespace Corvane::Platform
