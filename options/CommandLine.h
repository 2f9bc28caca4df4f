// A program's whole command line as the writers of --help, the man page and the completions
// take it: the program's name, the forms of its synopsis, its options' rows and its commands.
#pragma once

#include "options/OptionRow.h"
#include "options/Synopsis.h"

#include <span>
#include <string_view>
#include <vector>

namespace qel {

// A sub-command: the first operand, which says what a run does (qelstat-record's append).
struct TCommandDoc {
    std::string_view Name{};
    std::string_view Arguments{}; // as the command list of --help shows them ("ID LINE|VALUES")
    std::string_view Help{};      // the line in --help
    std::string_view Summary{};   // the completions' few words
};

struct TCommandLine {
    std::string_view Program{};
    std::vector<TSynopsisLine> Synopsis{};
    std::vector<TOptionDoc> Options{}; // in the order of --help's list
    std::vector<TCommandDoc> Commands{};

    // The option of this long name; the synopsis names its options by it. Throws
    // std::logic_error for a name no option has, which is a fault of the program's tables.
    const TOptionDoc& Option(std::string_view name) const;
};

// What the rows say about their options, in their order.
template <typename Target>
std::vector<TOptionDoc> OptionDocs(std::span<const TOptionRow<Target>> rows) {
    std::vector<TOptionDoc> docs;
    docs.reserve(rows.size());
    for (const TOptionRow<Target>& row : rows)
        docs.push_back(row.Doc);
    return docs;
}

} // namespace qel
