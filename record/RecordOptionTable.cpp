#include "record/RecordOptionTable.h"

#include <utility>

namespace qel {

const TRecordOptionDesc* FindRecordOption(std::string_view name) {
    for (const TRecordOptionDesc& row : kRecordOptions)
        if (row.Name == name || (!row.Alias.empty() && row.Alias == name))
            return &row;
    return nullptr;
}

bool IsNamedValueOption(TRecordOptionId id) {
    return id >= TRecordOptionId::Begin && id <= TRecordOptionId::Machine;
}

namespace {

// RecordManPageSource finds an option's row by its id.
constexpr bool IndexedById() {
    for (std::size_t i = 0; i < kRecordOptions.size(); ++i)
        if (static_cast<std::size_t>(kRecordOptions[i].Id) != i)
            return false;
    return true;
}
static_assert(IndexedById());

} // namespace

TManPageSource RecordManPageSource() {
    TManPageSource source;
    source.Program = "qelstat-record";
    const auto option = [](TRecordOptionId id) -> const TRecordOptionDesc& {
        return kRecordOptions[static_cast<std::size_t>(id)];
    };
    const auto word = [](const TRecordOptionDesc& row, bool required = false,
                         bool alternative = false) {
        return TSynopsisWord{row.Name, row.ValueName, {}, 0, required, alternative};
    };
    for (const TRecordCommandDesc& command : kRecordCommands) {
        TSynopsisLine line;
        if (command.TakesLine || !command.TakesValues)
            line.push_back(word(option(TRecordOptionId::Log)));
        if (command.TakesOwner)
            line.push_back(word(option(TRecordOptionId::Owner)));
        std::string_view arguments;
        if (command.TakesLine)
            arguments = command.TakesId ? "ID LINE|VALUES" : "LINE|VALUES";
        line.push_back({command.Name, arguments, {}, 0, true, false});
        // The named values in full where they are the only form; VALUES stands for them.
        if (command.TakesValues && !command.TakesLine) {
            for (const TRecordOptionDesc& row : kRecordOptions) {
                if (!IsNamedValueOption(row.Id))
                    continue;
                const bool required =
                    row.Id == TRecordOptionId::Begin || row.Id == TRecordOptionId::End;
                TSynopsisWord value = word(row, required);
                value.NewLine =
                    row.Id == TRecordOptionId::Commands || row.Id == TRecordOptionId::Language;
                line.push_back(value);
            }
        }
        source.Synopsis.push_back(std::move(line));
    }
    source.Synopsis.push_back({word(option(TRecordOptionId::Help), true),
                               word(option(TRecordOptionId::Version), true, true)});
    for (const TRecordOptionDesc& row : kRecordOptions)
        source.Options.push_back({row.Name, row.Alias, row.ValueName, row.Manual});
    return source;
}

TCompletionSource RecordCompletionSource() {
    TCompletionSource source;
    source.Program = "qelstat-record";
    for (const TRecordOptionDesc& row : kRecordOptions)
        source.Options.push_back(
            {row.Name, row.Alias, row.Summary, row.ValueHint, row.Completion, {}});
    for (const TRecordCommandDesc& row : kRecordCommands)
        source.Commands.push_back({row.Name, row.Summary});
    return source;
}

} // namespace qel
