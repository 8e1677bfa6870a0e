// The options of a command line, apart from its parse: each kind of option
// instantiates the parser's templates, which in one unit was too slow to
// compile.
#include "tools/common/ToolCli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>

namespace Corvane::Tallyrun::Tools {
namespace {

// Both sides share one convention, empty text for a pass and otherwise the message, so the test's
// answer goes through unchanged. The parser hands over a string that a validator may rewrite; the
// test takes it as const and leaves it as typed.
CLI::Validator ToValidator(const Check& check) {
    return CLI::Validator([test = check.Test](std::string& text) { return test(text); }, check.Shown);
}

std::string Lowered(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char matters for bytes above 127: tolower is undefined for negative
        // values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

// This and the setters below return the same handle so that calls can be chained. An Option is
// only a pointer to the parser's option, so a copy, such as the one Needs takes, still refers to
// the same option.
Option& Option::Required() {
    _option->required();
    return *this;
}

Option& Option::With(const Check& check) {
    _option->check(ToValidator(check));
    return *this;
}

Option& Option::Needs(Option other) {
    // Works one way: the other option may still be given alone.
    _option->needs(other._option);
    return *this;
}

Option& Option::Excludes(Option other) {
    // The parser records an exclusion on both options, so one call covers either order.
    _option->excludes(other._option);
    return *this;
}

Option& Option::ShowDefault() {
    // Takes a snapshot of the target's current value, so the target needs its default before this
    // call.
    _option->capture_default_str();
    return *this;
}

Option& Option::ShowDefault(const std::string& text) {
    _option->default_str(text);
    return *this;
}

Option& Option::ValueName(const std::string& name) {
    _option->type_name(name);
    return *this;
}

bool Option::Given() const {
    // Counts what the parse stored, so an option given with its default value still counts as
    // given.
    return _option->count() > 0;
}

Option CommandLine::Flag(const std::string& names, bool& target, const std::string& help) {
    return Option(_app->add_flag(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::string& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, int& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

// The target stays empty when the option is absent, which lets a caller tell that from a given
// value.
Option CommandLine::Add(const std::string& names, std::optional<int>& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::optional<std::int64_t>& target,
                        const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::optional<std::string>& target,
                        const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

Option CommandLine::Add(const std::string& names, std::vector<std::string>& target, const std::string& help) {
    return Option(_app->add_option(names, target, help));
}

// Works with positions only: the given text becomes an index into texts and goes to set, which the
// template in the header supplies to store the value at that index. This keeps the parser's types
// out of the template.
Option CommandLine::AddChoice(const std::string& names, std::vector<std::string> texts,
                              std::function<void(std::size_t)> set, const std::string& help) {
    std::string shown;
    for (std::string& text : texts) {
        // Must come before the lowering, so the help and the error message keep the spelling the
        // caller passed.
        shown += (shown.empty() ? "" : "|") + text;
        text = Lowered(text);
    }
    // Copies the list after it was lowered, so both sides of the comparison are in lower case.
    // Text that matches nothing gives texts.size(), one past the last index.
    const auto find = [texts](const std::string& given) {
        return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), Lowered(given)) -
                                        texts.begin());
    };
    CLI::Option* option = _app->add_option_function<std::string>(
        names, [find, set = std::move(set)](const std::string& given) { set(find(given)); }, help);
    const std::size_t count = texts.size();
    // The parser validates before it runs the callback above, so set never receives the index for
    // no match: with two choices, an unknown text gives 2, which is not below count, and is
    // refused.
    option->check(ToValidator({[find, count, shown](const std::string& given) -> std::string {
                                   return find(given) < count ? std::string() : "must be one of " + shown;
                               },
                               shown}));
    return Option(option);
}

} // namespace Corvane::Tallyrun::Tools
