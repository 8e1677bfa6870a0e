/*
 * Receives the user's test groups as JSON from the Android plugin and keeps them for look-up. The
 * updater passes each "CABTestUpdated" message to OnAbTestsUpdated, which parses it on the
 * delivering thread and queues Apply for the main thread. Apply changes _actualGroups and
 * _groupIndex under _mutex, then raises the events. The look-ups take the same mutex and return
 * copies. Positions in _groupIndex stay valid because entries are appended or changed, never
 * removed or reordered.
 */
#include "platform/ab/VaneAbController.h"

#include "core/api/CorvaneAnalytics.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "platform/api/VaneInitializationException.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/bridge/WrapperContext.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

AnDataUpdaterAndroid::~AnDataUpdaterAndroid() {
    // The registered listener captures this, so it has to be removed before the object is gone.
    VaneDispatcher::UnregisterListener(this);
}

void AnDataUpdaterAndroid::OnInitialize() {
    // The listener is registered before the plugin is started, so an assignment delivered straight
    // away is not missed.
    VaneDispatcher::RegisterListener(this, [this](const std::string& message, const std::string& data) {
        if (message == "CABTestUpdated") {
            OnDataReceived(data);
        }
    });
    AndroidInvoker::CallStatic(AndroidModule::Ab, "AbTestInit", "[ab]");
}

std::shared_ptr<VaneAbController> VaneAbController::Create() {
    // The constructor is protected, which rules out make_shared here.
    std::shared_ptr<VaneAbController> controller(new VaneAbController());
    WrapperContext::Bind<IVaneAbController>(controller);
    return controller;
}

VaneAbController::~VaneAbController() {
    *_alive = false;
}

void VaneAbController::OnInitialize() {
    _dataUpdater = std::make_unique<AnDataUpdaterAndroid>();
    _dataUpdater->Initialize([this](const std::string& data) { OnAbTestsUpdated(data); });
}

namespace {

// Reads {"test": group, ...} straight from the text, without a document of
// it first: an assignment may hold 100,000 tests. Anything nested in a group
// makes the whole text no assignment, so nesting never goes past two levels.
class AssignmentReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    using Assignment = VaneAbController::Assignment;

    // The assignment once sax_parse succeeded; none when the text is no
    // object (JSON null excepted, an empty assignment).
    std::optional<Assignment> Result() {
        // No object was opened, so the text was a single value, and of those only null counts as
        // an assignment.
        if (!_object) {
            return _topNull ? std::optional<Assignment>(Assignment()) : std::nullopt;
        }
        // As a document gives them: by test name, a repeated name's last group.
        std::stable_sort(_entries.begin(), _entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        Assignment unique;
        unique.reserve(_entries.size());
        // Equal names now stand together in text order, so an entry is skipped when the next one
        // has its name. {"b":"1","a":"2","b":"3"} sorts to a=2, b=1, b=3 and gives a=2, b=3.
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (i + 1 < _entries.size() && _entries[i + 1].first == _entries[i].first) {
                continue;
            }
            unique.push_back(std::move(_entries[i]));
        }
        return unique;
    }

    bool null() override { return Value(std::nullopt); }
    bool boolean(bool value) override { return Value(std::string(value ? "True" : "False")); }
    bool number_integer(number_integer_t value) override { return Value(nlohmann::json(value).dump()); }
    bool number_unsigned(number_unsigned_t value) override { return Value(nlohmann::json(value).dump()); }
    // The group is the parsed number written anew, not the source text: 1.50 becomes "1.5".
    bool number_float(number_float_t value, const string_t&) override {
        return Value(nlohmann::json(value).dump());
    }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        // The outer object arrives at depth 0. A second one arrives at depth 1, and returning
        // false stops the parse.
        if (_depth++ > 0) {
            return false;
        }
        _object = true;
        return true;
    }
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Value(std::optional<std::string> group) {
        // At depth 0 the value is the whole text. Null returns true and is accepted; a string,
        // number or boolean returns false and ends the parse.
        if (_depth == 0) {
            _topNull = !group;
            return _topNull;
        }
        // The parser calls key() before each member's value, so _key is the name of this one and
        // can be moved away.
        _entries.emplace_back(std::move(_key), std::move(group));
        return true;
    }

    int _depth = 0;
    bool _object = false;
    bool _topNull = false;
    std::string _key;
    Assignment _entries;
};

} // namespace

std::optional<VaneAbController::Assignment> VaneAbController::ReadAssignment(const std::string& data) {
    if (data.empty()) {
        return Assignment();
    }
    AssignmentReader reader;
    // The result is false for malformed JSON and also when a callback of the reader refused a
    // value.
    if (!nlohmann::json::sax_parse(data, &reader)) {
        return std::nullopt;
    }
    return reader.Result();
}

void VaneAbController::OnAbTestsUpdated(const std::string& data) {
    std::optional<Assignment> assignment = ReadAssignment(data);
    if (!assignment) {
        // An excerpt, escaped: the text may be anything, invalid UTF-8 included.
        CorvaneAnalytics::WrappersException("[ab]", HandledExceptionReason::parse_error, "abTestsJson",
                                            Json::Excerpt(data));
    }
    // The queued action has its own share of the flag and can read it after the controller is
    // gone; the destructor sets it to false, and the action then leaves this alone. The flag is a
    // plain bool, so this relies on the controller being destroyed on the main thread.
    std::shared_ptr<bool> alive = _alive;
    // An unreadable assignment is queued too, because Apply may need it to complete the
    // initialisation.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive, assignment = std::move(assignment)] {
        if (*alive) {
            Apply(assignment);
        }
    });
}

void VaneAbController::Apply(const std::optional<Assignment>& assignment) {
    const bool wasInitialized = IsInitialized();
    // Once initialised, an unreadable assignment changes nothing. Before that it goes on and
    // initialises the controller with no groups.
    if (!assignment && wasInitialized) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> changed;
    if (assignment) {
        const std::lock_guard lock(_mutex);
        for (const auto& [test, group] : *assignment) {
            // A missing group counts as no group: an entry is never removed.
            if (!group) {
                continue;
            }
            // The size is taken before the append, so it is the position the new entry will get:
            // with two tests held, the third is indexed as 2.
            const auto [index, added] = _groupIndex.try_emplace(test, _actualGroups.size());
            if (added) {
                _actualGroups.emplace_back(test, *group);
            } else if (_actualGroups[index->second].second == *group) {
                continue;
            } else {
                _actualGroups[index->second].second = *group;
            }
            // Only real changes get here. With x=1 and y=2 held, an assignment of x=1, y=3, z=4
            // leaves y=3 and z=4 in changed.
            changed.emplace_back(test, *group);
        }
    }
    // The lock has been released by now. A handler may call TestsAndGroups or ActualGroups, which
    // would deadlock if the non-recursive mutex were still held.
    for (const auto& [test, group] : changed) {
        _groupUpdated.Invoke(test, group);
    }
    // The first assignment raises ActualGroupsUpdated even if it changed nothing; later ones do so
    // only when a group changed.
    if (!wasInitialized) {
        SetInitialized();
        _ready.store(true);
        _actualGroupsUpdated.Invoke(ActualGroups());
    } else if (!changed.empty()) {
        _actualGroupsUpdated.Invoke(ActualGroups());
    }
}

std::vector<std::string> VaneAbController::ActualGroups() {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> groups;
    for (const auto& [test, group] : _actualGroups) {
        // A test with an empty group is left out here but still appears in TestsAndGroups.
        if (!group.empty()) {
            groups.push_back(group);
        }
    }
    return groups;
}

std::vector<std::pair<std::string, std::string>> VaneAbController::TestsAndGroups() {
    const std::lock_guard lock(_mutex);
    return _actualGroups;
}

std::optional<std::string> VaneAbController::TryGetGroup(std::string_view testName) {
    // Throwing keeps "no assignment yet" apart from "no such test", which gives nullopt.
    if (!_ready.load()) {
        throw VaneInitializationException("Application needs to wait for event AllTestsStarted");
    }
    const std::lock_guard lock(_mutex);
    const auto found = _groupIndex.find(std::string(testName));
    if (found == _groupIndex.end()) {
        return std::nullopt;
    }
    return _actualGroups[found->second].second;
}

} // namespace Corvane::Platform
