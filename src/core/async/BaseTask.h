/*
 * Holds the data that queue tasks share, leaving Execute to the derived class. The protected
 * constructor means it can only be built as part of such a class.
 */
#pragma once

#include "core/async/IVaneQueueTask.h"

#include <optional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Queue {

// The stored part of every queue task: priority, token and id.
class BaseTask : public IVaneQueueTask {
public:
    int Priority() const override { return _priority; }
    Core::Tasks::CancellationToken Token() const override { return _token; }
    const std::optional<std::string>& Id() const override { return _id; }
    // AsyncTask and CallbackTask read Token() at the start of Execute, so a token set after that
    // does not reach work already started.
    void SetToken(Core::Tasks::CancellationToken token) { _token = std::move(token); }
    void SetId(std::optional<std::string> id) { _id = std::move(id); }

protected:
    BaseTask(int priority, Core::Tasks::CancellationToken token, std::optional<std::string> id)
        : _priority(priority), _token(std::move(token)), _id(std::move(id)) {}

private:
    int _priority;
    Core::Tasks::CancellationToken _token;
    std::optional<std::string> _id;
};

} // namespace Corvane::Tallyrun::Queue
