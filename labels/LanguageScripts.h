// The editors' parts of the language table, written from it at build time by qelstat-docgen:
// a Vim autoload script, a Neovim Lua module, an Emacs Lisp library and a JSON file for VS
// Code, each mapping the editor's ids, extensions and file names to the languages' names.
#pragma once

#include "labels/Languages.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qel {

enum class TLanguageScript {
    Vim,   // autoload/qelstat/languages.vim: qelstat#languages#table()
    Nvim,  // lua/qelstat/languages.lua: require('qelstat.languages')
    Emacs, // qelstat-languages.el: (require 'qelstat-languages)
    Json,  // languages.json
};

// The script named "vim", "nvim", "emacs" or "json".
std::optional<TLanguageScript> FindLanguageScript(std::string_view name);

// The file's text for the rows, every value written in the file's own escapes.
std::string WriteLanguageScript(TLanguageScript script,
                                std::span<const TLanguageRow> rows = LanguageRows());

} // namespace qel
