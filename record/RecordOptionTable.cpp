#include "record/RecordOptionTable.h"

namespace qel {

const TRecordOptionDesc* FindRecordOption(std::string_view name) {
    for (const TRecordOptionDesc& row : kRecordOptions)
        if (row.Name == name || (!row.Alias.empty() && row.Alias == name))
            return &row;
    return nullptr;
}

TCompletionSpec RecordCompletionSpec() {
    TCompletionSpec spec;
    spec.Program = "qelstat-record";
    for (const TRecordOptionDesc& row : kRecordOptions)
        spec.Options.push_back(
            {row.Name, row.Alias, row.Summary, row.ValueHint, row.Completion, {}});
    for (const TRecordCommandDesc& row : kRecordCommands)
        spec.Commands.push_back({row.Name, row.Summary});
    return spec;
}

} // namespace qel
