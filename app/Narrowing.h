// The window's narrowing: per label, the one value its list has chosen, or none for "All".
// An empty value chooses the sessions without that label ("(none)").
#pragma once

#include "log/SessionLabels.h"

#include <array>
#include <optional>
#include <string>

namespace qel {

struct TNarrowing {
    std::array<std::optional<std::string>, kLabelKeyCount> Chosen;

    const std::optional<std::string>& operator[](TLabelKey key) const {
        return Chosen[static_cast<std::size_t>(key)];
    }
    std::optional<std::string>& operator[](TLabelKey key) {
        return Chosen[static_cast<std::size_t>(key)];
    }
    // Some list has chosen a value: not every session is shown.
    bool Narrowed() const {
        for (const auto& chosen : Chosen) {
            if (chosen)
                return true;
        }
        return false;
    }
    bool operator==(const TNarrowing&) const = default;
};

} // namespace qel
