/*
 * Sums are made in two stages: the log overload adds up sessions and active time per label
 * combination, and the span overload folds those into sums per value for each label, then sorts
 * the values and looks up their names.
 */
#include "app/LabelListing.h"

#include "log/StatLog.h"

#include <algorithm>
#include <numeric>

namespace qel {

TLabelListings ListLabels(const TLabelTable& labels, std::span<const TComboUse> uses) {
    TLabelListings listings;
    for (const TLabelKey key : kLabelKeys) {
        std::vector<TComboUse> perValue(labels.ValueCount(key));
        // A combination beyond the end of uses counts as unused, and uses beyond the table's
        // combinations are ignored.
        for (std::size_t combo = 0; combo < uses.size() && combo < labels.ComboCount(); ++combo) {
            TComboUse& value = perValue[labels.ValueId(static_cast<TLabelComboId>(combo), key)];
            value.Sessions += uses[combo].Sessions;
            value.ActiveSeconds += uses[combo].ActiveSeconds;
        }
        std::vector<TLabelValueId> ids;
        for (TLabelValueId id = 1; id < perValue.size(); ++id) {
            if (perValue[id].Sessions > 0)
                ids.push_back(id);
        }
        // With 60 seconds for b, 3600 for c and 60 for a, the order is c, a, b.
        std::sort(ids.begin(), ids.end(), [&](TLabelValueId a, TLabelValueId b) {
            if (perValue[a].ActiveSeconds != perValue[b].ActiveSeconds)
                return perValue[a].ActiveSeconds > perValue[b].ActiveSeconds;
            return labels.Value(key, a) < labels.Value(key, b);
        });
        TLabelListing& listing = listings[static_cast<std::size_t>(key)];
        listing.Values.reserve(ids.size());
        for (const TLabelValueId id : ids)
            listing.Values.push_back(labels.Value(key, id));
        // Needs Values filled first, since Used() reads it: a label that no session carries keeps
        // HasNone false.
        listing.HasNone = listing.Used() && perValue[kNoLabelValue].Sessions > 0;
    }
    return listings;
}

TLabelListings ListLabels(const TStatLog& log) {
    const TLabelTable& labels = log.Labels();
    std::vector<TComboUse> uses(labels.ComboCount());
    // A log without labels has every session in combination 0: nothing to sum.
    if (uses.size() > 1) {
        log.Sessions().ForEach([&uses](const TStatSessionDesc& session) {
            TComboUse& use = uses[session.LabelCombo];
            ++use.Sessions;
            use.ActiveSeconds += session.ActiveSeconds;
        });
    }
    return ListLabels(labels, uses);
}

} // namespace qel
