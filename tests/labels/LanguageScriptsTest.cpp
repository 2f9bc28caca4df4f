// The editors' parts of the language table, read by the editors themselves (Vim, Neovim,
// Emacs) and by a JSON reader (Python's, standing in for VS Code's): each gives back exactly the
// table's maps, also for names that need every escape of the file's language.
#include "labels/LanguageScripts.h"

#include "tests/cli/ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TRunResult;
using test::TScratchDir;
using test::WriteFile;

// What a reader gives: each section's entries, key -> name.
using TReadTable = std::map<std::string, std::map<std::string, std::string>>;

// Each reader writes "== section", then a line with a key and a line with its name per entry;
// the names hold no line feed.
TReadTable ParseDump(const std::string& text) {
    TReadTable table;
    std::vector<std::string> lines;
    // Empty lines are kept, as a key may be empty. A closing line feed adds no extra line:
    // "x\ny\n" and "x\ny" both give x and y. Without a last line feed, substr cuts the overlong
    // count at the end of the text.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    std::string section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only a line in a key's place can open a section, because a name is consumed together
        // with its key. A name may thus begin with "== ", but a key may not.
        if (lines[i].starts_with("== ")) {
            section = lines[i].substr(3);
            // Creates the section even if no entry follows, so an empty one still counts as read.
            table[section];
        } else if (i + 1 < lines.size()) {
            // For the lines "42" and "Numbers" the entry 42 -> Numbers is stored and both lines
            // are passed. A last key without a name is dropped.
            table[section][lines[i]] = lines[i + 1];
            ++i;
        }
    }
    return table;
}

// Sorting the pairs into a map makes the comparison independent of order, which Vim's items() and
// Lua's pairs() do not promise.
std::map<std::string, std::string> Expected(std::span<const TLanguageRow> rows,
                                            TLanguageColumn column) {
    std::map<std::string, std::string> map;
    for (const auto& [word, name] : MakeLanguageMap(rows, column))
        map.emplace(word, name);
    return map;
}

// Ties a script form to the place where its reader looks for the file and to the one section that
// differs between readers.
struct TReader {
    const char* Title;
    TLanguageScript Script;
    // Where the file lies below the folder the editor is given.
    const char* FilePath;
    // The dump's name for that section, and below it the table column its keys come from. The
    // extension and filename sections are the same for every reader.
    const char* IdSection;
    TLanguageColumn IdColumn;
};

// GoogleTest finds this by its name and shows the title in failure messages instead of the raw
// bytes.
void PrintTo(const TReader& reader, std::ostream* out) {
    *out << reader.Title;
}

// Runs the reader of the script's file (written into dir) and gives its dump.
TRunResult ReadBack(const TReader& reader, const fs::path& dir) {
    const std::string out = (dir / "dump").string();
    const std::string root = dir.string();
    switch (reader.Script) {
    case TLanguageScript::Vim:
        // The name qelstat#languages#table makes Vim load autoload/qelstat/languages.vim from the
        // runtime path. An exception goes to dump.err, and cquit turns it into a failing exit
        // status. In the 'b' mode writefile puts no line feed after the last item, which ParseDump
        // accepts.
        WriteFile(dir / "dump.vim", R"(try
  let s:t = qelstat#languages#table()
  let s:out = []
  for s:section in ['filetype', 'extension', 'filename']
    call add(s:out, '== ' . s:section)
    for [s:key, s:name] in items(s:t[s:section])
      call extend(s:out, [s:key, s:name])
    endfor
  endfor
  call writefile(s:out, g:out, 'b')
  qall!
catch
  call writefile([v:exception], g:out . '.err')
  cquit
endtry
)");
        // The NONE options keep the user's own settings and history out. Commands given with --cmd
        // run before the script, so g:out and the runtime path are ready when it starts.
        return test::RunProgram(QELSTAT_VIM,
                                {"-u", "NONE", "-i", "NONE", "-N", "-es", "--cmd",
                                 "set encoding=utf-8", "--cmd", "let g:out = '" + out + "'",
                                 "--cmd", "set rtp^=" + root, "-S", (dir / "dump.vim").string()});
    case TLanguageScript::Nvim:
        // require finds lua/qelstat/languages.lua through the runtime path, set by --cmd before
        // the -c commands run. The closing qall! is needed because a headless Neovim would
        // otherwise keep running.
        WriteFile(dir / "dump.lua", R"(local t = require('qelstat.languages')
local out = assert(io.open(vim.g.out, 'wb'))
for _, section in ipairs({ 'filetype', 'extension', 'filename' }) do
  out:write('== ', section, '\n')
  for key, name in pairs(t[section]) do
    out:write(key, '\n', name, '\n')
  end
end
out:close()
)");
        return test::RunProgram(QELSTAT_NVIM,
                                {"--headless", "-u", "NONE", "-i", "NONE", "--cmd",
                                 "let g:out = '" + out + "'", "--cmd", "set rtp^=" + root, "-c",
                                 "luafile " + (dir / "dump.lua").string(), "-c", "qall!"});
    case TLanguageScript::Emacs:
        // Mode keys are symbols and the other keys strings, so symbols are turned into their names
        // before writing. The output path is the argument left over after -l, and the fixed coding
        // system keeps the locale from changing the bytes or line ends.
        WriteFile(dir / "dump.el", R"(;;; -*- lexical-binding: t -*-
(require 'qelstat-languages)
(with-temp-buffer
  (dolist (section `(("mode" . ,qelstat-languages-by-mode)
                     ("extension" . ,qelstat-languages-by-extension)
                     ("filename" . ,qelstat-languages-by-filename)))
    (insert "== " (car section) "\n")
    (dolist (entry (cdr section))
      (insert (if (symbolp (car entry)) (symbol-name (car entry)) (car entry)) "\n"
              (cdr entry) "\n")))
  (let ((coding-system-for-write 'utf-8-unix))
    (write-region nil nil (car command-line-args-left))))
)");
        return test::RunProgram(
            QELSTAT_EMACS, {"-Q", "--batch", "-L", root, "-l", (dir / "dump.el").string(), out});
    case TLanguageScript::Json:
        // JSON has no search path, so the script gets the file's full path. The fixed encoding and
        // newline keep the dump the same on any platform.
        WriteFile(dir / "dump.py", R"(import json, sys
table = json.load(open(sys.argv[1], encoding='utf-8'))
with open(sys.argv[2], 'w', encoding='utf-8', newline='\n') as out:
    for section in ('languageId', 'extension', 'filename'):
        out.write('== ' + section + '\n')
        for key, name in table[section].items():
            out.write(key + '\n' + name + '\n')
)");
        return test::RunProgram(
            QELSTAT_PYTHON, {(dir / "dump.py").string(), (dir / reader.FilePath).string(), out});
    }
    // Reached only for a value outside the four forms; its Status of -1 then fails the caller's
    // check.
    return {};
}

class LanguageScriptTest : public testing::TestWithParam<TReader> {
protected:
    // The file written for rows and read back by its reader.
    void ExpectReadBack(std::span<const TLanguageRow> rows) {
        const TReader& reader = GetParam();
        const TScratchDir dir;
        const fs::path file = dir.Path() / reader.FilePath;
        // Some readers expect the file in subfolders, such as autoload/qelstat, which WriteFile
        // does not create.
        fs::create_directories(file.parent_path());
        WriteFile(file, WriteLanguageScript(reader.Script, rows));
        const TRunResult run = ReadBack(reader, dir.Path());
        // Stops here on failure, before a dump that may not exist is read. Only the Vim script
        // writes dump.err; for the other readers it reads as empty.
        ASSERT_EQ(run.Status, 0) << run.Out << run.Err << ReadFile(dir.Path() / "dump.err");
        const TReadTable read = ParseDump(ReadFile(dir.Path() / "dump"));
        // The size check catches a missing or surplus section; at() throws on a missing one
        // instead of quietly adding it.
        EXPECT_EQ(read.size(), 3U);
        EXPECT_EQ(read.at(reader.IdSection), Expected(rows, reader.IdColumn));
        EXPECT_EQ(read.at("extension"), Expected(rows, TLanguageColumn::Extension));
        EXPECT_EQ(read.at("filename"), Expected(rows, TLanguageColumn::FileName));
    }
};

TEST_P(LanguageScriptTest, ReadsBackTheTable) {
    ExpectReadBack(LanguageRows());
}

// Every character that a string or a symbol of one of the languages takes apart.
TEST_P(LanguageScriptTest, ReadsBackNamesThatNeedEscapes) {
    // Unescaped, Emacs Lisp reads 123, -1.5 and 1e5 as numbers, not symbols, and Vim turns \<Esc>
    // in a double-quoted string into a key code. The literal with \x01 before b is split in two
    // because C++ would otherwise take the b as one more hex digit.
    const std::vector<TLanguageRow> rows = {
        {R"(Say "hi" \n it's)", R"(a"b back\slash it's)", R"(quote'mode semi;mode a,b back`tick)",
         R"(dq" bs\ sq')", R"(e"x e\x)", R"(Make"file C:\dir)"},
        {"Tab\there \x01\x7f end", "tab\tid ctl\x01", "hash#mode (paren) [bracket] dot.ted",
         "ctl\x01 del\x7f", "t\tx",
         "a\x01"
         "b"},
        {"Ünïcödé ✓ 😀", "ü 😀", "ü-mode ?q .dot", "ü", "ü 😀", "Ü"},
        {"Numbers", "1", "123 -1.5 +1 1e5 . -", "42", "7", "8"},
        {"Vim's <C-W> \\<Esc> %s |", "x<C-W> \\<Esc> %s |", "x|y", "%", "|", "<"},
        {"Empty", "", "", "", "", ""},
    };
    ExpectReadBack(rows);
}

// Both tests run once for each of these readers. The titles become part of the test names, where
// GoogleTest allows no spaces or hyphens, hence "VsCode".
INSTANTIATE_TEST_SUITE_P(
    Editors, LanguageScriptTest,
    testing::Values(TReader{"Vim", TLanguageScript::Vim, "autoload/qelstat/languages.vim",
                            "filetype", TLanguageColumn::VimFiletype},
                    TReader{"Neovim", TLanguageScript::Nvim, "lua/qelstat/languages.lua",
                            "filetype", TLanguageColumn::VimFiletype},
                    TReader{"Emacs", TLanguageScript::Emacs, "qelstat-languages.el", "mode",
                            TLanguageColumn::EmacsMode},
                    TReader{"VsCode", TLanguageScript::Json, "languages.json", "languageId",
                            TLanguageColumn::VsCodeId}),
    [](const testing::TestParamInfo<TReader>& param) { return param.param.Title; });

// The form is found by its own word, not by the language it is written in: "lua" finds nothing,
// though the Neovim file is Lua.
TEST(LanguageScriptNameTest, FindsTheFourForms) {
    EXPECT_EQ(FindLanguageScript("vim"), TLanguageScript::Vim);
    EXPECT_EQ(FindLanguageScript("nvim"), TLanguageScript::Nvim);
    EXPECT_EQ(FindLanguageScript("emacs"), TLanguageScript::Emacs);
    EXPECT_EQ(FindLanguageScript("json"), TLanguageScript::Json);
    EXPECT_EQ(FindLanguageScript("lua"), std::nullopt);
    EXPECT_EQ(FindLanguageScript(""), std::nullopt);
}

} // namespace
} // namespace qel
