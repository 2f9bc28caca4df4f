// qelstat-docgen: writes the shell completions and the man pages' synopses and option lists of
// qelstat-report and qelstat-record from their option tables, and the editors' parts of the
// language table, at build time, so that they cannot drift from their sources.
#include "cli/OptionTable.h"
#include "labels/LanguageScripts.h"
#include "options/Completions.h"
#include "options/ManPage.h"
#include "record/RecordOptionTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Replaces the file's whole content with text. A failure is reported here on standard error, so
// callers only turn the result into an exit status.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also sees an error that shows up only then,
    // such as a full disk.
    out.close();
    if (!out) {
        std::fprintf(stderr, "qelstat-docgen: %s: cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

// The page from its template (dist/man/*.1.in, configured), with the generated sections.
int WriteManPage(std::string_view program, const std::filesystem::path& templatePath,
                 const std::filesystem::path& pagePath) {
    qel::TCommandLine commandLine;
    if (program == "qelstat-report")
        commandLine = qel::ReportCommandLine();
    else if (program == "qelstat-record")
        commandLine = qel::RecordCommandLine();
    else {
        // A string_view need not end in a NUL, so the length is passed along with the pointer.
        std::fprintf(stderr, "qelstat-docgen: no option table for '%.*s'\n",
                     static_cast<int>(program.size()), program.data());
        // Status 2 stands for a wrong argument, as in main; 1 stands for a file that cannot be
        // read, filled in or written.
        return 2;
    }
    std::ifstream in(templatePath, std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The buffer iterators leave the stream's state alone, so reaching the end of the file is no
    // failure here; a template that could not be opened is.
    if (!in) {
        std::fprintf(stderr, "qelstat-docgen: %s: cannot be read\n", templatePath.c_str());
        return 1;
    }
    const std::string filled = qel::FillManTemplate(page, commandLine);
    // An empty result is the sign that the template lacks a marker line. Stopping here keeps an
    // existing page from being overwritten with nothing.
    if (filled.empty()) {
        std::fprintf(stderr,
                     "qelstat-docgen: %s: a marker line of the generated sections is missing\n",
                     templatePath.c_str());
        return 1;
    }
    return WriteText(pagePath, filled) ? 0 : 1;
}

// An editor's part of the language table.
int WriteLanguages(std::string_view format, const std::filesystem::path& path) {
    // The form is looked up before the output is opened, so an unknown one leaves the file
    // untouched.
    const std::optional<qel::TLanguageScript> script = qel::FindLanguageScript(format);
    if (!script) {
        std::fprintf(stderr, "qelstat-docgen: no language file of the form '%.*s'\n",
                     static_cast<int>(format.size()), format.data());
        return 2;
    }
    return WriteText(path, qel::WriteLanguageScript(*script)) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // argc counts the program's name too: --man with its three arguments makes 5, --languages with
    // its two makes 4.
    if (argc == 5 && std::string_view(argv[1]) == "--man")
        return WriteManPage(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::string_view(argv[1]) == "--languages")
        return WriteLanguages(argv[2], argv[3]);
    if (argc != 2) {
        std::fputs("Usage: qelstat-docgen COMPLETIONS_FOLDER\n"
                   "       qelstat-docgen --man PROGRAM TEMPLATE PAGE\n"
                   "       qelstat-docgen --languages vim|nvim|emacs|json FILE\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is no error. The error code overload does not throw for a
    // folder that cannot be made; writing the files into it then fails and names each one.
    std::filesystem::create_directories(folder, error);
    bool written = true;
    for (const qel::TCommandLine& commandLine :
         {qel::ReportCommandLine(), qel::RecordCommandLine()}) {
        const std::string program(commandLine.Program);
        // WriteText stands before "&& written" so that it runs even after an earlier failure: one
        // bad file does not keep the others from being written, yet the result stays false.
        written =
            WriteText(folder / (program + ".bash"), qel::BashCompletion(commandLine)) && written;
        // The leading underscore is zsh's convention for completion functions: qelstat-report gets
        // the file _qelstat-report.
        written = WriteText(folder / ("_" + program), qel::ZshCompletion(commandLine)) && written;
        written =
            WriteText(folder / (program + ".fish"), qel::FishCompletion(commandLine)) && written;
    }
    return written ? 0 : 1;
}
