#pragma once

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// An asset of the book's packages that can tell whether its data is complete.
class IEventsBookStoryValidation {
public:
    virtual ~IEventsBookStoryValidation() = default;
    // None when complete, else what is missing.
    virtual std::optional<std::string> IsDataValid() const = 0;
};

} // namespace Corvane::Tallyrun::Events::BookStory
