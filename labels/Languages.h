// The one table of languages for every recorder: the name GitHub's Linguist gives a language,
// the ids each editor gives a buffer of it, and the file names and extensions that name it.
// The editors' parts are written from it at build time (qelstat-docgen --languages), so that
// `cpp` in Vim and `c++-ts-mode` in Emacs both become `C++` by one rule.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {

// One language. Each list is words separated by single spaces (no id or file name of the
// table holds a space); an empty list has none.
struct TLanguageRow {
    std::string_view Name;         // Linguist's name: "C++"
    std::string_view VimFiletypes; // Vim's and Neovim's 'filetype': "cpp"
    std::string_view EmacsModes;   // major modes: "c++-mode c++-ts-mode"
    std::string_view VsCodeIds;    // VS Code's languageIds: "cpp"
    std::string_view Extensions;   // lower case, without the dot: "cpp cc cxx"
    std::string_view FileNames;    // whole file names, as written: "CMakeLists.txt"
};

// The table, every id, extension and file name in one row at most.
std::span<const TLanguageRow> LanguageRows();

// What a buffer in no language is called.
inline constexpr std::string_view kTextLanguage = "Text";

// A column of the table, as the editors' parts map it to names.
enum class TLanguageColumn { VimFiletype, EmacsMode, VsCodeId, Extension, FileName };

// A row's list of one column.
std::string_view LanguageList(const TLanguageRow& row, TLanguageColumn column);
// The words of a list.
std::vector<std::string_view> LanguageWords(std::string_view list);

// A column's words and the name of each word's row, ordered by word (bytes).
using TLanguageMap = std::vector<std::pair<std::string_view, std::string_view>>;
TLanguageMap MakeLanguageMap(std::span<const TLanguageRow> rows, TLanguageColumn column);

// The editor a recorder runs in, for its ids; Neovim's ids are Vim's.
enum class TLanguageEditor { Vim, Emacs, VsCode };

// The lookup rule that every recorder follows, on the table's maps.
class TLanguageTable {
public:
    explicit TLanguageTable(std::span<const TLanguageRow> rows = LanguageRows());

    // A word's name in one column, if the table has it.
    std::optional<std::string_view> Find(TLanguageColumn column, std::string_view word) const;

    // The language of a file by its name alone (a path or a bare name): the whole name first,
    // then its extension (after the last dot, lower case; a leading dot starts no extension).
    std::optional<std::string_view> FindByFileName(std::string_view path) const;

    // The language of a buffer. ids is the editor's id of it (its 'filetype' or languageId),
    // for Emacs its major mode followed by the modes it derives from, nearest first; path is
    // its file, or empty. An id names the language when it is given and is no "no language"
    // id (Vim's empty 'filetype', Emacs's fundamental-mode, VS Code's plaintext for a file the
    // table knows by name): the first id the table knows gives the name, else the first id as
    // the editor gives it. Without such an id: the file's name, its extension, else Text.
    std::string LanguageOf(TLanguageEditor editor, std::span<const std::string_view> ids,
                           std::string_view path) const;

private:
    const TLanguageMap& Map(TLanguageColumn column) const;

    std::vector<TLanguageMap> m_maps; // by column
};

} // namespace qel
