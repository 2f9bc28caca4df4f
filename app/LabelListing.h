// The values a log's sessions carry for each label, as the narrowing lists offer them: by
// the active time of their sessions, largest first (equal times by name, in byte order),
// and whether some sessions lack the label. A label no session carries has no values, and the
// window shows no list for it.
#pragma once

#include "log/LabelTable.h"
#include "log/SessionLabels.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qel {

class TStatLog;

struct TLabelListing {
    std::vector<std::string> Values; // decoded, never empty strings
    bool HasNone = false;            // some session has none, while others have one

    // Some session carries the label.
    bool Used() const { return !Values.empty(); }
    bool operator==(const TLabelListing&) const = default;
};

using TLabelListings = std::array<TLabelListing, kLabelKeyCount>;

// What the sessions of one label combination add up to.
struct TComboUse {
    std::int64_t Sessions = 0;
    std::int64_t ActiveSeconds = 0;
};

// The listings of the combinations' uses, indexed by the combinations' ids in labels. Values
// of combinations that no session uses are left out.
TLabelListings ListLabels(const TLabelTable& labels, std::span<const TComboUse> uses);

// The listings of every session of the log: one pass over its records.
TLabelListings ListLabels(const TStatLog& log);

} // namespace qel
