// The generated sections of a program's man page: the synopsis and the option list, written in
// roff from its command line by qelstat-docgen at build time; the rest of the page is prose in
// dist/man/*.1.in, where a marker line stands for each.
#pragma once

#include "options/CommandLine.h"

#include <string>
#include <string_view>

namespace qel {

// The body of the SYNOPSIS section: a .SY/.YS block per form.
std::string ManSynopsis(const TCommandLine& commandLine);
// The body of the OPTIONS section: a .TP entry per option, with its manual text.
std::string ManOptions(const TCommandLine& commandLine);

// The page from its template: each marker line (".\" generated: synopsis", ".\" generated:
// options") replaced by its section's body. Empty when a marker is missing.
std::string FillManTemplate(std::string_view page, const TCommandLine& commandLine);

} // namespace qel
