#pragma once

namespace Corvane::Tallyrun::Generators {

// The user profile's record that the first-session field has been used; it
// survives restarts.
class IFirstSessionFlag {
public:
    virtual ~IFirstSessionFlag() = default;

    virtual bool FirstSessionFieldWasApplied() const = 0;
    // Sets the flag and saves the profile.
    virtual void SetFirstSessionFieldWasApplied() = 0;
};

} // namespace Corvane::Tallyrun::Generators
