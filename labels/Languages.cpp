/*
 * Keeps a fixed table of languages, whose rows hold space-separated words for each editor, for
 * extensions and for file names, and answers which language a word or a path belongs to. Each
 * column is split into words and turned into a sorted list of word and name pairs, which lookups
 * search by halving. The table object builds these lists once in its constructor, and its const
 * lookups only read them. The choice for a buffer tries the editor's ids first, then the whole
 * file name, then the extension. Row order matters where a word occurs twice in one column, since
 * the earlier row wins.
 */
#include "labels/Languages.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {

// Names as Linguist writes them; ids as Vim 9 / Neovim 0.7 ('filetype'), Emacs 28 and 29 with
// the usual packages (major modes) and VS Code (languageIds) give them; extensions and file
// names as Linguist gives them to the language, where they are not ambiguous (.h is C, as
// Linguist has it; .m, .d and .t belong to no row).
// clang-format off
constexpr std::array kRows = std::to_array<TLanguageRow>({
    // Name, Vim/Neovim, Emacs, VS Code, extensions, file names
    {"Ada", "ada", "ada-mode ada-ts-mode", "ada", "adb ads", ""},
    {"AsciiDoc", "asciidoc", "adoc-mode", "asciidoc", "adoc asciidoc", ""},
    {"Assembly", "asm nasm masm", "asm-mode nasm-mode", "", "asm nasm s", ""},
    {"Awk", "awk", "awk-mode", "awk", "awk", ""},
    {"Batchfile", "dosbatch", "bat-mode", "bat", "bat cmd", ""},
    {"BibTeX", "bib", "bibtex-mode", "bibtex", "bib", ""},
    {"C", "c", "c-mode c-ts-mode", "c", "c h", ""},
    {"C#", "cs", "csharp-mode csharp-ts-mode", "csharp", "cs csx", ""},
    {"C++", "cpp arduino", "c++-mode c++-ts-mode", "cpp", "cpp cc cxx c++ cp cppm ixx hpp hh hxx h++ ipp tpp tcc inl ino", ""},
    {"Cabal Config", "cabal", "haskell-cabal-mode", "cabal", "cabal", "cabal.project"},
    {"Clojure", "clojure", "clojure-mode clojurescript-mode clojurec-mode clojure-ts-mode", "clojure", "clj cljs cljc edn", ""},
    {"CMake", "cmake", "cmake-mode cmake-ts-mode", "cmake", "cmake", "CMakeLists.txt"},
    {"CoffeeScript", "coffee", "coffee-mode", "coffeescript", "coffee", ""},
    {"Common Lisp", "lisp", "lisp-mode common-lisp-mode", "commonlisp", "lisp lsp cl asd", ""},
    {"CSS", "css", "css-mode css-ts-mode", "css", "css", ""},
    {"CSV", "csv", "csv-mode", "csv", "csv", ""},
    {"Cuda", "cuda", "cuda-mode", "cuda-cpp", "cu cuh", ""},
    {"D", "d", "d-mode", "d", "", ""},
    {"Dart", "dart", "dart-mode dart-ts-mode", "dart", "dart", ""},
    {"Diff", "diff", "diff-mode", "diff", "diff patch", ""},
    {"Dockerfile", "dockerfile", "dockerfile-mode dockerfile-ts-mode", "dockerfile", "dockerfile", "Dockerfile Containerfile"},
    {"E-mail", "mail", "message-mode mail-mode", "", "eml", ""},
    {"EditorConfig", "editorconfig", "editorconfig-conf-mode", "editorconfig", "", ".editorconfig"},
    {"Elixir", "elixir", "elixir-mode elixir-ts-mode", "elixir", "ex exs", ""},
    {"Elm", "elm", "elm-mode", "elm", "elm", ""},
    {"Emacs Lisp", "", "emacs-lisp-mode lisp-interaction-mode lisp-data-mode", "", "el", ".emacs _emacs .gnus .viper Project.ede"},
    {"Erlang", "erlang", "erlang-mode", "erlang", "erl hrl", "rebar.config"},
    {"F#", "fsharp", "fsharp-mode", "fsharp", "fs fsi fsx", ""},
    {"fish", "fish", "fish-mode", "fish", "fish", ""},
    {"Fortran", "fortran", "fortran-mode f90-mode", "fortran", "f for f77 f90 f95 f03 f08", ""},
    {"GDScript", "gdscript", "gdscript-mode gdscript-ts-mode", "gdscript", "gd", ""},
    {"Gettext Catalog", "po", "po-mode", "po", "po pot", ""},
    {"Git Attributes", "gitattributes", "gitattributes-mode", "", "", ".gitattributes"},
    {"Git Commit", "gitcommit", "", "git-commit", "", "COMMIT_EDITMSG MERGE_MSG TAG_EDITMSG"},
    {"Git Config", "gitconfig", "gitconfig-mode", "", "", ".gitconfig .gitmodules"},
    {"GLSL", "glsl", "glsl-mode glsl-ts-mode", "glsl", "glsl vert frag geom comp", ""},
    {"Go", "go", "go-mode go-ts-mode", "go", "go", ""},
    {"Go Checksums", "gosum", "", "go.sum", "", "go.sum go.work.sum"},
    {"Go Module", "gomod", "go-dot-mod-mode go-mod-ts-mode", "go.mod", "", "go.mod"},
    {"GraphQL", "graphql", "graphql-mode graphql-ts-mode", "graphql", "graphql gql graphqls", ""},
    {"Groovy", "groovy", "groovy-mode", "groovy", "groovy gradle gvy", "Jenkinsfile"},
    {"Handlebars", "handlebars", "handlebars-mode", "handlebars", "hbs handlebars", ""},
    {"Haskell", "haskell", "haskell-mode haskell-ts-mode", "haskell", "hs hs-boot hsc", ""},
    {"HCL", "hcl terraform", "hcl-mode terraform-mode", "hcl terraform", "hcl tf tfvars", ""},
    {"HTML", "html xhtml", "html-mode mhtml-mode html-ts-mode web-mode", "html", "html htm xhtml", ""},
    {"Ignore List", "gitignore", "gitignore-mode", "ignore", "", ".gitignore .dockerignore .npmignore"},
    {"INI", "dosini", "conf-windows-mode ini-mode", "ini", "ini cfg", ""},
    {"Java", "java", "java-mode java-ts-mode", "java", "java", ""},
    {"Java Properties", "jproperties", "conf-javaprop-mode", "", "properties", ""},
    {"JavaScript", "javascript javascriptreact", "js-mode javascript-mode js2-mode js-ts-mode js-jsx-mode js2-jsx-mode rjsx-mode", "javascript javascriptreact", "js mjs cjs jsx", ""},
    {"JSON", "json", "json-mode js-json-mode json-ts-mode", "json", "json", ""},
    {"JSON with Comments", "jsonc", "jsonc-mode", "jsonc", "jsonc code-workspace", "tsconfig.json jsconfig.json .eslintrc.json .babelrc devcontainer.json .devcontainer.json"},
    {"JSON5", "json5", "json5-mode", "json5", "json5", ""},
    {"Julia", "julia", "julia-mode julia-ts-mode", "julia", "jl", ""},
    {"Kotlin", "kotlin", "kotlin-mode kotlin-ts-mode", "kotlin", "kt kts", ""},
    {"Less", "less", "less-css-mode", "less", "less", ""},
    {"Literate Haskell", "lhaskell", "haskell-literate-mode", "", "lhs", ""},
    {"Lua", "lua", "lua-mode lua-ts-mode", "lua", "lua", ".luacheckrc"},
    {"M4", "m4", "m4-mode", "", "m4", ""},
    {"Makefile", "make automake", "makefile-mode makefile-gmake-mode makefile-bsdmake-mode makefile-automake-mode makefile-imake-mode makefile-makepp-mode", "makefile", "mk mak make", "Makefile makefile GNUmakefile BSDmakefile Kbuild Makefile.am Makefile.in Makefile.inc mkfile"},
    {"Markdown", "markdown", "markdown-mode gfm-mode markdown-view-mode gfm-view-mode markdown-ts-mode", "markdown", "md markdown mdown mdwn mkd mkdn mkdown ronn", ""},
    {"MATLAB", "matlab", "matlab-mode", "matlab", "", ""},
    {"Meson", "meson", "meson-mode", "meson", "", "meson.build meson_options.txt meson.options"},
    {"Nginx", "nginx", "nginx-mode", "nginx", "nginx", "nginx.conf"},
    {"Nim", "nim", "nim-mode", "nim", "nim nims nimble", ""},
    {"Ninja", "ninja", "ninja-mode", "ninja", "ninja", ""},
    {"Nix", "nix", "nix-mode nix-ts-mode", "nix", "nix", ""},
    {"Objective-C", "objc", "objc-mode", "objective-c", "", ""},
    {"Objective-C++", "objcpp", "", "objective-cpp", "mm", ""},
    {"OCaml", "ocaml", "tuareg-mode caml-mode", "ocaml", "ml mli mll mly", ""},
    {"Org", "org", "org-mode", "org", "org", ""},
    {"Pascal", "pascal", "pascal-mode opascal-mode", "pascal", "pas dpr lpr", ""},
    {"Perl", "perl", "perl-mode cperl-mode", "perl", "pl pm psgi", ""},
    {"PHP", "php", "php-mode php-ts-mode", "php", "php phtml php3 php4 php5 phps", ""},
    {"Pod", "pod", "", "", "pod", ""},
    {"PowerShell", "ps1", "powershell-mode powershell-ts-mode", "powershell", "ps1 psm1 psd1", ""},
    {"Prisma", "prisma", "prisma-mode", "prisma", "prisma", ""},
    {"Protocol Buffer", "proto", "protobuf-mode protobuf-ts-mode", "proto proto3", "proto", ""},
    {"Pug", "pug", "pug-mode", "pug jade", "pug jade", ""},
    {"Python", "python", "python-mode python-ts-mode", "python", "py pyi pyw", "SConstruct SConscript"},
    {"QML", "qml", "qml-mode qml-ts-mode", "qml", "qml qbs", ""},
    {"R", "r", "ess-r-mode", "r", "r", ""},
    {"Racket", "racket", "racket-mode", "racket", "rkt rktl", ""},
    {"Raku", "raku", "raku-mode", "raku perl6", "raku rakumod p6 pm6", ""},
    {"Readline Config", "readline", "", "", "", ".inputrc inputrc"},
    {"reStructuredText", "rst", "rst-mode", "restructuredtext", "rst rest", ""},
    {"RMarkdown", "rmd", "", "rmd", "rmd", ""},
    {"Roff", "nroff groff", "nroff-mode", "", "roff 1 2 3 4 5 6 7 8 9 man mdoc me ms", ""},
    {"RON", "ron", "ron-mode", "ron", "ron", ""},
    {"RPM Spec", "spec", "rpm-spec-mode", "", "spec", ""},
    {"Ruby", "ruby", "ruby-mode ruby-ts-mode enh-ruby-mode", "ruby", "rb rake gemspec ru", "Rakefile Gemfile Guardfile Vagrantfile Brewfile Podfile .irbrc"},
    {"Rust", "rust", "rust-mode rust-ts-mode rustic-mode", "rust", "rs", ""},
    {"Sass", "sass", "sass-mode", "sass", "sass", ""},
    {"Scala", "scala", "scala-mode scala-ts-mode", "scala", "scala sc sbt", ""},
    {"Scheme", "scheme", "scheme-mode", "scheme", "scm ss sld sls", ""},
    {"SCSS", "scss", "scss-mode", "scss", "scss", ""},
    {"sed", "sed", "", "", "sed", ""},
    {"Shell", "sh bash zsh ksh", "sh-mode bash-ts-mode", "shellscript", "sh bash zsh ksh bats command", ".bashrc .bash_profile .bash_login .bash_logout .bash_aliases .profile .zshrc .zprofile .zshenv .zlogin .zlogout .kshrc bashrc zshrc PKGBUILD"},
    {"Solidity", "solidity", "solidity-mode", "solidity", "sol", ""},
    {"SQL", "sql mysql", "sql-mode", "sql", "sql", ""},
    {"Starlark", "bzl starlark", "bazel-mode bazel-build-mode bazel-workspace-mode bazel-starlark-mode", "starlark", "bzl star", "BUILD BUILD.bazel WORKSPACE WORKSPACE.bazel MODULE.bazel"},
    {"Svelte", "svelte", "svelte-mode", "svelte", "svelte", ""},
    {"SVG", "svg", "", "svg", "svg", ""},
    {"Swift", "swift", "swift-mode swift-ts-mode", "swift", "swift", ""},
    {"SystemVerilog", "systemverilog", "", "systemverilog", "sv svh", ""},
    {"Tcl", "tcl", "tcl-mode", "tcl", "tcl tk", ""},
    {"Tcsh", "csh tcsh", "", "", "csh tcsh", ".cshrc .tcshrc .login .logout"},
    {"TeX", "tex plaintex", "tex-mode plain-tex-mode latex-mode doctex-mode TeX-mode plain-TeX-mode LaTeX-mode docTeX-mode", "tex latex", "tex ltx sty cls dtx ins", ""},
    {"Texinfo", "texinfo", "texinfo-mode Texinfo-mode", "texinfo", "texi texinfo txi", ""},
    {"Text", "text", "text-mode", "plaintext", "txt text", ""},
    {"TOML", "toml", "toml-mode conf-toml-mode toml-ts-mode", "toml", "toml", "Cargo.lock Pipfile poetry.lock"},
    {"TSV", "tsv", "tsv-mode", "tsv", "tsv", ""},
    {"TSX", "typescriptreact", "tsx-ts-mode", "typescriptreact", "tsx", ""},
    {"TypeScript", "typescript", "typescript-mode typescript-ts-mode", "typescript", "ts mts cts", ""},
    {"Verilog", "verilog", "verilog-mode verilog-ts-mode", "verilog", "v vh", ""},
    {"VHDL", "vhdl", "vhdl-mode vhdl-ts-mode", "vhdl", "vhd vhdl", ""},
    {"Vim Help File", "help", "", "", "", ""},
    {"Vim Script", "vim", "vimrc-mode", "vim viml", "vim", ".vimrc _vimrc .gvimrc _gvimrc vimrc gvimrc .exrc _exrc"},
    {"Visual Basic .NET", "vb", "vbnet-mode", "vb", "vb", ""},
    {"Vue", "vue", "vue-mode", "vue", "vue", ""},
    {"WebAssembly", "wast wat", "wat-mode", "wat", "wat wast", ""},
    {"XML", "xml xsd", "nxml-mode xml-mode", "xml", "xml xsd ui qrc plist csproj vcxproj", ""},
    {"XSLT", "xslt", "", "xsl", "xsl xslt", ""},
    {"YAML", "yaml", "yaml-mode yaml-ts-mode", "yaml dockercompose", "yml yaml", ".clang-format .clang-tidy .gemrc"},
    {"Zig", "zig", "zig-mode zig-ts-mode", "zig", "zig", ""},
});
// clang-format on

constexpr std::array kColumns = {TLanguageColumn::VimFiletype, TLanguageColumn::EmacsMode,
                                 TLanguageColumn::VsCodeId, TLanguageColumn::Extension,
                                 TLanguageColumn::FileName};

// Vim leaves the switch by break and shares the final return, so a value outside the enumerators
// is also read as Vim's column.
constexpr TLanguageColumn IdColumn(TLanguageEditor editor) {
    switch (editor) {
    case TLanguageEditor::Emacs:
        return TLanguageColumn::EmacsMode;
    case TLanguageEditor::VsCode:
        return TLanguageColumn::VsCodeId;
    case TLanguageEditor::Vim:
        break;
    }
    return TLanguageColumn::VimFiletype;
}

// Changes A to Z only and ignores the locale, so bytes of UTF-8 characters pass through unchanged
// and the result is the same on every machine.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// The span points at a constant array with static storage, so it and the rows stay valid for the
// whole run.
std::span<const TLanguageRow> LanguageRows() {
    return kRows;
}

// Gives the cell as written, still one string: for the C row and the Extension column it is "c h".
// An empty cell, or a column outside the enumerators, gives an empty list, which LanguageWords
// turns into no words.
std::string_view LanguageList(const TLanguageRow& row, TLanguageColumn column) {
    switch (column) {
    case TLanguageColumn::VimFiletype:
        return row.VimFiletypes;
    case TLanguageColumn::EmacsMode:
        return row.EmacsModes;
    case TLanguageColumn::VsCodeId:
        return row.VsCodeIds;
    case TLanguageColumn::Extension:
        return row.Extensions;
    case TLanguageColumn::FileName:
        return row.FileNames;
    }
    return {};
}

// Splits at single spaces and returns views into list, so the text behind it must outlive the
// result. For "c h" the first space is at 1: "c" is stored, two characters are dropped, and "h" is
// stored as the last word.
std::vector<std::string_view> LanguageWords(std::string_view list) {
    std::vector<std::string_view> words;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        // A space at 0 means a leading or doubled space, which is skipped so that no empty word
        // gets into a map. With no space left, find gives npos, which also passes this test, and
        // substr then takes the whole rest.
        if (space != 0)
            words.push_back(list.substr(0, space));
        // Needed to end the loop after the last word: npos + 1 wraps to 0, so the removal below
        // would drop nothing and the same word would be stored forever.
        if (space == std::string_view::npos)
            break;
        list.remove_prefix(space + 1);
    }
    return words;
}

// Collects the pairs in row order, then sorts them by word in byte order, where case counts:
// "Makefile" comes before "makefile" and both stay. The result has one entry for each word in
// ascending order, which the binary search in Find depends on.
TLanguageMap MakeLanguageMap(std::span<const TLanguageRow> rows, TLanguageColumn column) {
    TLanguageMap map;
    for (const TLanguageRow& row : rows)
        for (const std::string_view word : LanguageWords(LanguageList(row, column)))
            map.emplace_back(word, row.Name);
    // A word twice keeps its first row's name.
    std::stable_sort(map.begin(), map.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // unique drops only neighbours that are equal, so it must follow the sort. It keeps the first
    // of each run, and the stable sort has left that one from the earliest row; a plain sort could
    // let a later row win.
    map.erase(std::unique(map.begin(), map.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              map.end());
    return map;
}

// Stores the maps in the order of kColumns. Map uses a column's numeric value as the index, so a
// new column must stand in kColumns at the place its enumerator's value gives.
TLanguageTable::TLanguageTable(std::span<const TLanguageRow> rows) {
    for (const TLanguageColumn column : kColumns)
        m_maps.push_back(MakeLanguageMap(rows, column));
}

const TLanguageMap& TLanguageTable::Map(TLanguageColumn column) const {
    // There is no range check: the column must be one of those the constructor built a map for.
    return m_maps[static_cast<std::size_t>(column)];
}

// Matches the whole word exactly, case included, so callers must bring it to the form used in the
// rows first. The name comes back as a view, not as a copy.
std::optional<std::string_view> TLanguageTable::Find(TLanguageColumn column,
                                                     std::string_view word) const {
    const TLanguageMap& map = Map(column);
    const auto found =
        std::lower_bound(map.begin(), map.end(), word,
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    // lower_bound gives the first entry not less than the word, which may be the end or a
    // different, later word; the end must be ruled out before the entry is read.
    if (found == map.end() || found->first != word)
        return std::nullopt;
    return found->second;
}

// Takes the name after the last slash and tries it whole before its extension. So
// "src/CMakeLists.txt" gives CMake, although "txt" alone would give Text.
std::optional<std::string_view> TLanguageTable::FindByFileName(std::string_view path) const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name. A
    // path ending in a slash leaves an empty name, which has no language.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (name.empty())
        return std::nullopt;
    if (const auto byName = Find(TLanguageColumn::FileName, name))
        return byName;
    // Only the part after the last dot counts. A name whose only dot comes first, such as
    // ".profile", has no extension and can match only as a whole name.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    // Lower-cased in a copy, so "MAIN.CPP" is looked up as "cpp"; the extensions in the rows must
    // therefore be in lower case. File names above are compared with their case kept.
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(), AsciiLower);
    // The result refers to the map's entry, not to the local string, so it may outlive this call.
    // A name ending in a dot searches for an empty word, which no map holds.
    return Find(TLanguageColumn::Extension, extension);
}

// An id from the editor outweighs the path: Vim's "cpp" for "a.h" gives C++, though the extension
// alone gives C. The result is an owned string, independent of the ids and path passed in.
std::string TLanguageTable::LanguageOf(TLanguageEditor editor,
                                       std::span<const std::string_view> ids,
                                       std::string_view path) const {
    const std::optional<std::string_view> byFile = FindByFileName(path);
    // Only the first id decides whether the editor has named a language; if it is empty, the later
    // ones are ignored too. Emacs's "fundamental-mode" never counts as a name. VS Code's
    // "plaintext" gives way only when the file is known: with "go.mod" the answer is Go Module,
    // while with an unknown file it stays an id and is found as Text.
    const bool named = !ids.empty() && !ids.front().empty() &&
                       !(editor == TLanguageEditor::Emacs && ids.front() == "fundamental-mode") &&
                       !(editor == TLanguageEditor::VsCode && ids.front() == "plaintext" && byFile);
    if (named) {
        // The order of ids is their priority: the first one the editor's column knows wins, so
        // later ids serve as fallbacks for an unknown first one.
        for (const std::string_view id : ids)
            if (const auto name = Find(IdColumn(editor), id))
                return std::string(*name);
        // An id that no row lists is returned unchanged as the language's name, even when the path
        // would have given one.
        return std::string(ids.front());
    }
    // Reached only when the editor named nothing usable; the path decides, and kTextLanguage
    // stands in when it is unknown too.
    return std::string(byFile.value_or(kTextLanguage));
}

} // namespace qel
