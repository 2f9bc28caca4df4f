#include "record/RecordOptionTable.h"

#include <utility>

namespace qel {

const TRecordOptionDesc* FindRecordOption(std::string_view name) {
    for (const TRecordOptionDesc& row : kRecordOptions)
        if (row.Name == name || (!row.Alias.empty() && row.Alias == name))
            return &row;
    return nullptr;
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
        TSynopsisLine line{word(option(TRecordOptionId::Log))};
        if (command.TakesOwner)
            line.push_back(word(option(TRecordOptionId::Owner)));
        std::string_view arguments = command.TakesId && command.TakesLine ? "ID LINE"
                                     : command.TakesLine                  ? "LINE"
                                                                          : "";
        line.push_back({command.Name, arguments, {}, 0, true, false});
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
