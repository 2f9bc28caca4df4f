// The shell completions of a program, written from its command line: bash, zsh and fish
// scripts that offer its options, the choices of an option's value, files where a file is
// asked for, and its commands. The build writes them with qelstat-docgen; nothing is written by
// hand.
#pragma once

#include "options/CommandLine.h"

#include <string>

namespace qel {

std::string BashCompletion(const TCommandLine& commandLine);
std::string ZshCompletion(const TCommandLine& commandLine);
std::string FishCompletion(const TCommandLine& commandLine);

} // namespace qel
