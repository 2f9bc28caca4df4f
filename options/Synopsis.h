// A program's synopsis: the forms of its command line as --help and the man page show them,
// each a line of options and commands with their values and brackets.
#pragma once

#include "options/OptionRow.h"

#include <string_view>
#include <vector>

namespace qel {

// One word of a synopsis line: an option with its value, or a command with its arguments.
struct TSynopsisWord {
    std::string_view Name{}; // "--range", "append"
    // The value's placeholder ("FILE", "WIDTHxHEIGHT": upper case is the placeholder, the rest
    // literal), or empty; an option with choices shows them instead.
    std::string_view Value{};
    std::vector<std::string_view> Names{};
    // How many optional brackets enclose the word besides its own: the words after an
    // option at a greater depth are inside that option's bracket.
    unsigned Depth = 0;
    bool Required = false;    // no bracket of its own
    bool Alternative = false; // an alternative to the word before it ("--help | --version")
    bool NewLine = false;     // --help, which wraps by hand, starts a line before it
};

using TSynopsisLine = std::vector<TSynopsisWord>;

// Where an option stands in a synopsis line (TSynopsisWord's fields of the same names).
struct TSynopsisPlace {
    unsigned Depth = 0;
    bool Required = false;
    bool Alternative = false;
    bool NewLine = false;
};

// The option's word: its long name with its synopsis value, or its choices.
TSynopsisWord SynopsisWordOf(const TOptionDoc& option, TSynopsisPlace place = {});

// How many brackets close after word i: its own (if optional) and those of the enclosing
// options that end with it.
unsigned SynopsisClosingBrackets(const TSynopsisLine& line, std::size_t i);

} // namespace qel
