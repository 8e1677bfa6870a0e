/*
 * Formats a step's number into fixed key patterns and lets decorators alter the description key of
 * one step each. Every decorator owns the provider it wraps, so the pointer the factory returns
 * holds the whole chain. A key is made by the innermost provider and passes outwards, gaining a
 * suffix where the step matches.
 */
#include "game_ui/board/tutorial/TutorialStepTextKeyProvider.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "economy/params/ExtendedParamsProvider.h"

namespace Corvane::Tallyrun::GameUi {

std::string TutorialStepTextKeyProvider::GetStepNumberTextKey(std::int32_t stepNumber) const {
    return Base::Format(_TutorialStepNumberTextKey, stepNumber);
}

std::string TutorialStepTextKeyProvider::GetStepTitleTextKey(std::int32_t stepNumber) const {
    return Base::Format(_TutorialStepTextTitleKey, stepNumber);
}

std::string TutorialStepTextKeyProvider::GetStepDescriptionTextKey(std::int32_t stepNumber) const {
    return Base::Format(_TutorialStepTextDescriptionKey, stepNumber);
}

// The suffix is kept as a view, so its characters must outlive the decorator; a string literal
// does.
TutorialStepTextKeyDecorator::TutorialStepTextKeyDecorator(
    std::unique_ptr<ITutorialStepTextKeyProvider> implementation, std::int32_t step, std::string_view suffix)
    : _implementation(std::move(implementation)), _step(step), _suffix(suffix) {
    // The member is tested, not the parameter, which the move has already emptied.
    if (!_implementation) {
        throw Base::ArgumentNullException("implementation");
    }
}

std::string TutorialStepTextKeyDecorator::GetStepNumberTextKey(std::int32_t stepNumber) const {
    return _implementation->GetStepNumberTextKey(stepNumber);
}

std::string TutorialStepTextKeyDecorator::GetStepTitleTextKey(std::int32_t stepNumber) const {
    return _implementation->GetStepTitleTextKey(stepNumber);
}

std::string TutorialStepTextKeyDecorator::GetStepDescriptionTextKey(std::int32_t stepNumber) const {
    std::string key = _implementation->GetStepDescriptionTextKey(stepNumber);
    // A decorator for step 5 with "_more_numbers" turns "tutorial_step_5_description" into
    // "tutorial_step_5_description_more_numbers"; step 4 keeps its plain key.
    if (stepNumber == _step) {
        key += _suffix;
    }
    return key;
}

std::unique_ptr<ITutorialStepTextKeyProvider>
TutorialStepTextKeyProviderFactory::CreateProvider(const Economy::ExtendedParamsProvider& params) {
    std::unique_ptr<ITutorialStepTextKeyProvider> provider = std::make_unique<TutorialStepTextKeyProvider>();
    // This decorator touches step 1 and the ones below step 5, so both settings can apply together
    // and the order of wrapping does not change a key.
    if (params.GetIsDragSelectEnabled()) {
        provider = std::make_unique<TutorialStepTextKeyDragDecorator>(std::move(provider));
    }
    if (params.GetNumberGeneratorType() != 0) {
        // The fixed-count switch is read only for a generator type other than 0, and just one of
        // the two decorators is added, so step 5 never gets two suffixes.
        if (params.GetRandomPlusFixedCountEnabled()) {
            provider = std::make_unique<TutorialStepTextKeyRandomFixedDecorator>(std::move(provider));
        } else {
            provider = std::make_unique<TutorialStepTextKeyRandomDecorator>(std::move(provider));
        }
    }
    return provider;
}

} // namespace Corvane::Tallyrun::GameUi
