// A program's synopsis, for --help, and the generated sections of its man page: the synopsis
// and the option list, written in roff from its option table by qelstat-docgen at build time;
// the rest of the page is prose in dist/man/*.1.in, where a marker line stands for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// One word of a synopsis line: an option with its value, or a command with its arguments. The
// man page and --help lay out the same lines.
struct TSynopsisWord {
    std::string_view Name; // "--range", "append"
    // The value's placeholder ("FILE", "WIDTHxHEIGHT": upper case is the placeholder, the rest
    // literal), or empty; an option with accepted names shows them instead.
    std::string_view Value;
    std::vector<std::string_view> Names;
    // How many optional brackets enclose the word besides its own: the words after an
    // option at a greater depth are inside that option's bracket.
    unsigned Depth = 0;
    bool Required = false;    // no bracket of its own
    bool Alternative = false; // an alternative to the word before it ("--help | --version")
    bool NewLine = false;     // --help, which wraps by hand, starts a line before it
};

using TSynopsisLine = std::vector<TSynopsisWord>;

// How many brackets close after word i: its own (if optional) and those of the enclosing
// options that end with it.
unsigned SynopsisClosingBrackets(const TSynopsisLine& line, std::size_t i);

struct TManOption {
    std::string_view Name;
    std::string_view Alias;
    std::string_view ValueName;
    std::string_view Manual; // the entry's text in roff, one or more lines
};

struct TManPageSource {
    std::string_view Program;
    std::vector<TSynopsisLine> Synopsis;
    std::vector<TManOption> Options;
};

// The synopsis as --help prints it: "Usage: program [--log FILE] ...", a line for each form,
// its words wrapped where they ask for a new line. usage is "Usage:" in the user's language.
std::string SynopsisText(const std::vector<TSynopsisLine>& lines, std::string_view program,
                         std::string_view usage);

// The body of the SYNOPSIS section: a .SY/.YS block per line.
std::string ManSynopsis(const TManPageSource& source);
// The body of the OPTIONS section: a .TP entry per option.
std::string ManOptions(const TManPageSource& source);

// The page from its template: each marker line (".\" generated: synopsis", ".\" generated:
// options") replaced by its section's body. Empty when a marker is missing.
std::string FillManTemplate(std::string_view page, const TManPageSource& source);

} // namespace qel
