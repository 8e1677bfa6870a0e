/*
 * Wraps the CLI11 parser so that callers need none of its types: each CommandLine forwards to one
 * CLI::App. The program's line owns its app, while a subcommand's line points at an app held by
 * its parent's. Settings and callbacks are registered before the parse; Given and GivenSubcommands
 * are meaningful after it.
 */
#include "tools/common/ToolCli.h"

#include "base/Format.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace Corvane::Tallyrun::Tools {

CommandLine::CommandLine(const std::string& description, const std::string& name)
    : _owned(std::make_unique<CLI::App>(description, name)), _app(_owned.get()) {}

// _owned stays empty, so destroying this wrapper leaves the app to its parent.
CommandLine::CommandLine(CLI::App* subcommand) : _app(subcommand) {}

// Defined here because destroying the owned CLI::App needs its full type, which the header only
// declares.
CommandLine::~CommandLine() = default;

const std::string& CommandLine::Name() const {
    return _app->get_name();
}

void CommandLine::SetFooter(const std::string& text) {
    _app->footer(text);
}

std::string CommandLine::Help() const {
    return _app->help();
}

CommandLine& CommandLine::Subcommand(const std::string& name, const std::string& description) {
    // Plain new, as make_unique cannot reach the private constructor. Holding pointers keeps
    // returned references valid when the vector grows.
    _subcommands.push_back(
        std::unique_ptr<CommandLine>(new CommandLine(_app->add_subcommand(name, description))));
    return *_subcommands.back();
}

void CommandLine::RequireSubcommands(std::size_t min, std::size_t max) {
    _app->require_subcommand(min, max);
}

void CommandLine::OnGiven(std::function<void()> run) {
    _app->callback(std::move(run));
}

bool CommandLine::Given() const {
    return _app->parsed();
}

std::vector<const CommandLine*> CommandLine::GivenSubcommands() const {
    std::vector<const CommandLine*> given;
    // The outer loop follows the parser's list, which keeps the order of the line; wrappers are
    // found by the address of their app.
    for (const CLI::App* parsed : _app->get_subcommands()) {
        for (const auto& sub : _subcommands) {
            if (sub->_app == parsed) {
                given.push_back(sub.get());
            }
        }
    }
    return given;
}

bool IsTerminal(const std::ostream& stream) {
    if (&stream == &std::cout) {
        return ::isatty(STDOUT_FILENO) != 0;
    }
    // clog writes to standard error as well, so both share one descriptor.
    if (&stream == &std::cerr || &stream == &std::clog) {
        return ::isatty(STDERR_FILENO) != 0;
    }
    return false;
}

} // namespace Corvane::Tallyrun::Tools
