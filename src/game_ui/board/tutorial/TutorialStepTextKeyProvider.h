#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::GameUi {

// The localisation keys of one numbered tutorial step (1 to 6): its label,
// title and description.
class ITutorialStepTextKeyProvider {
public:
    virtual ~ITutorialStepTextKeyProvider() = default;

    virtual std::string GetStepNumberTextKey(std::int32_t stepNumber) const = 0;
    virtual std::string GetStepTitleTextKey(std::int32_t stepNumber) const = 0;
    virtual std::string GetStepDescriptionTextKey(std::int32_t stepNumber) const = 0;
};

// "tutorial_step_{0}", "tutorial_step_{0}_title", "tutorial_step_{0}_description".
class TutorialStepTextKeyProvider final : public ITutorialStepTextKeyProvider {
public:
    static constexpr const char* _TutorialStepNumberTextKey = "tutorial_step_{0}";
    static constexpr const char* _TutorialStepTextTitleKey = "tutorial_step_{0}_title";
    static constexpr const char* _TutorialStepTextDescriptionKey = "tutorial_step_{0}_description";

    std::string GetStepNumberTextKey(std::int32_t stepNumber) const override;
    std::string GetStepTitleTextKey(std::int32_t stepNumber) const override;
    std::string GetStepDescriptionTextKey(std::int32_t stepNumber) const override;
};

// Passes every key through but one step's description, which gets a suffix.
class TutorialStepTextKeyDecorator : public ITutorialStepTextKeyProvider {
public:
    std::string GetStepNumberTextKey(std::int32_t stepNumber) const final;
    std::string GetStepTitleTextKey(std::int32_t stepNumber) const final;
    std::string GetStepDescriptionTextKey(std::int32_t stepNumber) const final;

protected:
    // A null implementation throws ArgumentNullException("implementation").
    TutorialStepTextKeyDecorator(std::unique_ptr<ITutorialStepTextKeyProvider> implementation,
                                 std::int32_t step, std::string_view suffix);

private:
    std::unique_ptr<ITutorialStepTextKeyProvider> _implementation;
    std::int32_t _step;
    std::string_view _suffix;
};

// Step 1 when cells are selected by dragging: "_drag".
class TutorialStepTextKeyDragDecorator final : public TutorialStepTextKeyDecorator {
public:
    explicit TutorialStepTextKeyDragDecorator(std::unique_ptr<ITutorialStepTextKeyProvider> implementation)
        : TutorialStepTextKeyDecorator(std::move(implementation), 1, "_drag") {}
};

// Step 5 when the add step deals fresh digits: "_remaining_numbers".
class TutorialStepTextKeyRandomDecorator final : public TutorialStepTextKeyDecorator {
public:
    explicit TutorialStepTextKeyRandomDecorator(std::unique_ptr<ITutorialStepTextKeyProvider> implementation)
        : TutorialStepTextKeyDecorator(std::move(implementation), 5, "_remaining_numbers") {}
};

// Step 5 when it deals a fixed count of fresh digits: "_more_numbers".
class TutorialStepTextKeyRandomFixedDecorator final : public TutorialStepTextKeyDecorator {
public:
    explicit TutorialStepTextKeyRandomFixedDecorator(
        std::unique_ptr<ITutorialStepTextKeyProvider> implementation)
        : TutorialStepTextKeyDecorator(std::move(implementation), 5, "_more_numbers") {}
};

namespace TutorialStepTextKeyProviderFactory {

// The base keys, decorated by the remote settings as they are now:
// "drag_select_enabled" (step 1), "number_generator_type" other than 0 with
// "random_plus_fixed_count_enabled" (step 5). Later changes of those values
// do not reach the provider.
std::unique_ptr<ITutorialStepTextKeyProvider> CreateProvider(const Economy::ExtendedParamsProvider& params);

} // namespace TutorialStepTextKeyProviderFactory

} // namespace Corvane::Tallyrun::GameUi
