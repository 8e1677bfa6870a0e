#pragma once

#include "platform/screencast/ScreenCasterGroupByMode.h"
#include "platform/screencast/ScreencastFailure.h"

#include <string>

namespace Corvane::Platform {

// The output side of a screenshot run, called in this order: once
// PrepareFullScreenSet, per language OnStartLocale then OnScreenChanged per
// image, and once OnFinished. A failure ends the run.
class IIteratorProvider {
public:
    virtual ~IIteratorProvider() = default;
    virtual void PrepareFullScreenSet() = 0;
    virtual ScreencastResult OnStartLocale(const std::string& locale) = 0;
    virtual ScreencastResult OnScreenChanged(const std::string& screenName) = 0;
    virtual ScreencastResult OnFinished() = 0;

    ScreenCasterGroupByMode mode = ScreenCasterGroupByMode::LocaleGroupBy;
};

} // namespace Corvane::Platform
