// qelstat-record's command line while it is read: the request so far and the named values as
// given. The rows of the option table (record/RecordOptionTable.cpp) apply their values to it.
#pragma once

#include "log/SessionLabels.h"
#include "options/OptionRow.h"
#include "record/NamedValues.h"
#include "record/RecordRequest.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct TRecordArguments {
    TRecordRequest Request;
    // The named values (--begin to --machine) as given, before the clamps.
    TNamedNumbers Numbers;
    std::array<std::optional<std::string>, kLabelKeyCount> Labels;

    bool AnyNamedValue() const;

    // --owner: a process id.
    TApplied Owner(const TGivenOption& option);
    // A named value's option: a number, or the label of key; each given once at most.
    TApplied Number(const TGivenOption& option, std::optional<std::int64_t>& number);
    TApplied Label(const TGivenOption& option, TLabelKey key);
};

// An argument in a message: printable ASCII as it is, every other byte as \xHH, so that no
// argument can send control sequences to the terminal; cut after 80 bytes.
std::string ShownArgument(std::string_view text);

} // namespace qel
