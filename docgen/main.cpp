// qelstat-docgen: writes the shell completions of qelstat-report and qelstat-record from their
// option tables, at build time, so that they cannot drift from the parsers.
#include "cli/CompletionScripts.h"
#include "cli/OptionTable.h"
#include "record/RecordOptionTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "qelstat-docgen: %s: cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: qelstat-docgen COMPLETIONS_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool written = true;
    for (const qel::TCompletionSpec& spec :
         {qel::ReportCompletionSpec(), qel::RecordCompletionSpec()}) {
        const std::string program(spec.Program);
        written = WriteText(folder / (program + ".bash"), qel::BashCompletion(spec)) && written;
        written = WriteText(folder / ("_" + program), qel::ZshCompletion(spec)) && written;
        written = WriteText(folder / (program + ".fish"), qel::FishCompletion(spec)) && written;
    }
    return written ? 0 : 1;
}
