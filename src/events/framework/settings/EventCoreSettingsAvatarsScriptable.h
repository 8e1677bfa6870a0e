#pragma once

#include "base/Result.h"
#include "engine/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Settings {

enum class SettingsReason { NotSetUp };

// The avatar badge the events show, by its template name.
struct EventCoreSettingsAvatarsScriptable {
    std::string _badgeTemplate;

    // None when the name is empty or names no registered template.
    std::shared_ptr<const Engine::ViewTemplate> BadgeTemplate() const {
        return _badgeTemplate.empty() ? nullptr : Engine::TemplateRegistry::Find(_badgeTemplate);
    }
    // Fails with "badgeTemplate didn't setted up" unless the badge resolves.
    Base::Result<void, SettingsReason> IsValid() const {
        if (!BadgeTemplate()) {
            return Base::Fail(SettingsReason::NotSetUp, "badgeTemplate didn't setted up");
        }
        return Base::Result<void, SettingsReason>::Ok();
    }
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
