// The parts of --help that come from the command line: the synopsis, the option list and the
// command list. Each program puts its own prose between them.
#pragma once

#include "options/CommandLine.h"

#include <functional>
#include <string>
#include <string_view>

namespace qel {

// A text of the program (an option's help) in the user's language.
using TTranslateFn = std::function<std::string(std::string_view text)>;

// "Usage: program [--log FILE] ...", a line for each form of the synopsis, its words wrapped
// where they ask for a new line. usage is "Usage:" in the user's language.
std::string SynopsisText(const TCommandLine& commandLine, std::string_view usage);

// A line per option: "  -h, --help", "  --log FILE", then its help from column on; the lines
// of a longer help indented to that column. translate, when set, gives each help in the
// user's language; the options and their values stay as typed.
std::string OptionListText(const TCommandLine& commandLine, std::size_t column,
                           const TTranslateFn& translate = {});

// A line per command: "  append LINE|VALUES", then its help from column on.
std::string CommandListText(const TCommandLine& commandLine, std::size_t column);

} // namespace qel
