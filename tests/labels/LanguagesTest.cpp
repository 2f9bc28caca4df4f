// The language table and the lookup rule that every recorder follows.
#include "labels/Languages.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

struct TLookupCase {
    const char* Title;
    TLanguageEditor Editor;
    std::vector<std::string_view> Ids; // Emacs: the mode, then its parents
    std::string_view Path;
    std::string_view Expected;
};

void PrintTo(const TLookupCase& c, std::ostream* out) {
    *out << c.Title;
}

class LanguageLookupTest : public testing::TestWithParam<TLookupCase> {};

TEST_P(LanguageLookupTest, NamesTheBuffersLanguage) {
    const TLookupCase& c = GetParam();
    EXPECT_EQ(TLanguageTable().LanguageOf(c.Editor, c.Ids, c.Path), c.Expected);
}

constexpr auto kVim = TLanguageEditor::Vim;
constexpr auto kEmacs = TLanguageEditor::Emacs;
constexpr auto kCode = TLanguageEditor::VsCode;

INSTANTIATE_TEST_SUITE_P(
    Rule, LanguageLookupTest,
    testing::Values(
        // An id the table knows names the language, whatever the file's name says.
        TLookupCase{"VimFiletype", kVim, {"cpp"}, "/w/a.cpp", "C++"},
        TLookupCase{"VimShellDialects", kVim, {"zsh"}, "/w/a.zsh", "Shell"},
        TLookupCase{"EmacsMode", kEmacs, {"c++-mode"}, "/w/a.cc", "C++"},
        TLookupCase{"EmacsTreeSitterMode", kEmacs, {"c++-ts-mode"}, "/w/a.cc", "C++"},
        TLookupCase{"VsCodeId", kCode, {"typescriptreact"}, "/w/a.tsx", "TSX"},
        TLookupCase{"IdOverExtension", kCode, {"cpp"}, "/w/a.h", "C++"},
        TLookupCase{"IdOverFileName", kEmacs, {"text-mode"}, "/w/CMakeLists.txt", "Text"},
        TLookupCase{"VimLispIsCommonLisp", kVim, {"lisp"}, "/w/init.el", "Common Lisp"},
        // An id it does not know is kept as the editor gives it.
        TLookupCase{"UnknownVimId", kVim, {"newlang"}, "/w/a.md", "newlang"},
        TLookupCase{"UnknownVsCodeId", kCode, {"properties"}, "/w/.gitconfig", "properties"},
        // Emacs: the modes a mode derives from, nearest first, before the mode's own name.
        TLookupCase{
            "DerivedMode", kEmacs, {"my-py-mode", "python-mode", "prog-mode"}, "", "Python"},
        TLookupCase{"NearestParent", kEmacs, {"my-mode", "gfm-mode", "text-mode"}, "", "Markdown"},
        TLookupCase{"UnknownDerived", kEmacs, {"my-mode", "prog-mode"}, "/w/a.py", "my-mode"},
        // No language from the editor: the file's whole name, its extension, else Text.
        TLookupCase{"EmptyFiletype", kVim, {""}, "/w/README.md", "Markdown"},
        TLookupCase{"NoIdAtAll", kEmacs, {}, "/w/main.rs", "Rust"},
        TLookupCase{"Fundamental", kEmacs, {"fundamental-mode"}, "/w/notes.markdown", "Markdown"},
        TLookupCase{"WholeNameFirst", kVim, {""}, "/w/CMakeLists.txt", "CMake"},
        TLookupCase{"NameWithoutExtension", kVim, {""}, "Makefile", "Makefile"},
        TLookupCase{"DotFileByName", kVim, {""}, "/home/u/.bashrc", "Shell"},
        TLookupCase{"HeaderIsC", kVim, {""}, "/w/a.h", "C"},
        TLookupCase{"ExtensionAnyCase", kVim, {""}, "/w/SETUP.PY", "Python"},
        TLookupCase{"LastExtension", kVim, {""}, "/w/a.tar.gz", "Text"},
        TLookupCase{"LeadingDotNoExtension", kVim, {""}, "/w/.md", "Text"},
        TLookupCase{"DotInFolderOnly", kVim, {""}, "/w.md/notes", "Text"},
        TLookupCase{"TrailingDot", kVim, {""}, "/w/notes.", "Text"},
        TLookupCase{"FolderPath", kVim, {""}, "/w/src/", "Text"},
        TLookupCase{"NoFile", kVim, {""}, "", "Text"},
        TLookupCase{"FundamentalNoFile", kEmacs, {"fundamental-mode"}, "", "Text"},
        TLookupCase{"FileNameCaseKept", kVim, {""}, "/w/cmakelists.txt", "Text"},
        // VS Code's plaintext is no language for a file the table knows, Text otherwise.
        TLookupCase{"PlaintextKnownExtension", kCode, {"plaintext"}, "/w/a.md", "Markdown"},
        TLookupCase{"PlaintextKnownName", kCode, {"plaintext"}, "/w/Dockerfile", "Dockerfile"},
        TLookupCase{"PlaintextUnknownFile", kCode, {"plaintext"}, "/w/notes", "Text"},
        TLookupCase{"PlaintextUntitled", kCode, {"plaintext"}, "", "Text"},
        // What is no language in one editor is an id like any other in another.
        TLookupCase{"PlaintextInVim", kVim, {"plaintext"}, "/w/a.md", "plaintext"},
        TLookupCase{"FundamentalInVim", kVim, {"fundamental-mode"}, "/w/a.md", "fundamental-mode"}),
    [](const testing::TestParamInfo<TLookupCase>& param) { return param.param.Title; });

std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words)
        text.append(text.empty() ? "" : " ").append(word);
    return text;
}

// The table's own rules, which the generated files and the lookup rely on.
TEST(LanguageTableTest, EveryWordBelongsToOneRowAndIsWellFormed) {
    std::set<std::string_view> names;
    for (const TLanguageRow& row : LanguageRows()) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(names.insert(row.Name).second) << "the name twice";
        // Written into the log as it is: printable ASCII, nothing that a label escapes.
        EXPECT_FALSE(row.Name.empty());
        for (const char c : row.Name)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f && c != ',' && c != '%') << row.Name;
        for (const std::string_view list :
             {row.VimFiletypes, row.EmacsModes, row.VsCodeIds, row.Extensions, row.FileNames})
            EXPECT_EQ(Joined(LanguageWords(list)), list) << "spaces out of place";
        for (const std::string_view extension : LanguageWords(row.Extensions))
            for (const char c : extension)
                EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                            c == '-' || c == '_' || c == '.')
                    << extension;
        for (const std::string_view extension : LanguageWords(row.Extensions))
            EXPECT_NE(extension.front(), '.') << extension;
        for (const std::string_view name : LanguageWords(row.FileNames))
            EXPECT_EQ(name.find('/'), std::string_view::npos) << name;
    }
    for (const TLanguageColumn column :
         {TLanguageColumn::VimFiletype, TLanguageColumn::EmacsMode, TLanguageColumn::VsCodeId,
          TLanguageColumn::Extension, TLanguageColumn::FileName}) {
        std::multiset<std::string_view> words;
        for (const TLanguageRow& row : LanguageRows())
            for (const std::string_view word : LanguageWords(LanguageList(row, column)))
                words.insert(word);
        for (const std::string_view word : words)
            EXPECT_EQ(words.count(word), 1U) << "in two rows: " << word;
    }
}

TEST(LanguageTableTest, AWordInTwoRowsKeepsTheFirst) {
    const std::vector<TLanguageRow> rows = {{"First", "x", "", "", "a", ""},
                                            {"Second", "x y", "", "", "a", ""}};
    EXPECT_EQ(MakeLanguageMap(rows, TLanguageColumn::VimFiletype),
              (TLanguageMap{{"x", "First"}, {"y", "Second"}}));
    EXPECT_EQ(TLanguageTable(rows).Find(TLanguageColumn::Extension, "a"), "First");
}

} // namespace
} // namespace qel
