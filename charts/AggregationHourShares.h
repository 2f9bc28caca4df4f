// The hour pieces that the hour-of-day and the day-of-week-and-hour groupings share: a session
// cut at every full clock hour, each piece adding its share of each measure's amount (its
// seconds, its active time, its count, characters and commands) to one slot of a ring of hours.
#pragma once

#include "charts/ChartCodes.h"
#include "log/StatSession.h"
#include "measures/Measures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace qel {

inline constexpr std::int64_t kSecondsPerHour = 3600;

// An hour slot: its share of each measure, at the measure's row position.
struct THourShares {
    TMeasureShares Shares{};

    // A piece of a session adds its seconds at each measure's rate (PieceRates); unrolled over
    // the measures that have an amount, since it runs for every hour of every session.
    void AddPiece(std::int64_t piece, const TMeasureShares& rates) {
        const auto seconds = static_cast<double>(piece);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (
                [&] {
                    constexpr auto amount = kMeasures[I].Amount;
                    if constexpr (amount.IsSessionSeconds())
                        Shares[I] += seconds; // at the rate 1: exactly the piece's seconds
                    else if constexpr (amount != nullptr)
                        Shares[I] += seconds * rates[I];
                }(),
                ...);
        }
        (std::make_index_sequence<kMeasureCount>{});
    }
    void AddWhole(const TMeasureShares& amounts) {
        for (std::size_t i = 0; i < amounts.size(); ++i)
            Shares[i] += amounts[i];
    }
};

// What a session adds to each measure; 0 for a measure worked out from others.
inline TMeasureShares SessionAmounts(const TStatSessionDesc& session) {
    TMeasureShares amounts{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr auto amount = kMeasures[I].Amount;
                if constexpr (amount != nullptr)
                    amounts[I] = static_cast<double>(amount(session));
            }(),
            ...);
    }
    (std::make_index_sequence<kMeasureCount>{});
    return amounts;
}

// The rates per second of a session's length (not 0) at which its pieces take the amounts,
// formed once per session: a measure that counts the session's seconds takes each piece's
// seconds whole, the others amount / length.
inline TMeasureShares PieceRates(const TMeasureShares& amounts, std::int64_t length) {
    TMeasureShares rates{};
    const auto seconds = static_cast<double>(length);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr auto amount = kMeasures[I].Amount;
                if constexpr (amount.IsSessionSeconds())
                    rates[I] = 1.0;
                else if constexpr (amount != nullptr)
                    rates[I] = amounts[I] / seconds;
            }(),
            ...);
    }
    (std::make_index_sequence<kMeasureCount>{});
    return rates;
}

// Adds a session to a ring of hour slots. Its first piece runs from its begin, secondOfHour
// seconds past the full hour, to the next full hour and goes to slot first; every further
// 3600 seconds go to the next slot, the last slot being followed by slot 0. Each piece takes
// its seconds' share of every amount. A session of no length has nothing to spread: it counts
// whole in the first slot, with no time.
template <std::size_t N>
void SpreadOverHours(std::array<THourShares, N>& ring, std::size_t first, std::int64_t secondOfHour,
                     const TStatSessionDesc& session) {
    std::size_t slot = first;
    const std::int64_t length = SessionSeconds(session);
    const TMeasureShares amounts = SessionAmounts(session);
    if (length == 0) {
        ring[slot].AddWhole(amounts);
        return;
    }
    const TMeasureShares rates = PieceRates(amounts, length);

    // The second piece is added even when empty: adding nothing leaves the shares as they are,
    // and most sessions end within it, so the loop is skipped without a guess.
    std::int64_t piece = std::min(length, kSecondsPerHour - secondOfHour);
    ring[slot].AddPiece(piece, rates);
    std::int64_t rest = length - piece;
    piece = std::min(rest, kSecondsPerHour);
    slot = slot + 1 == N ? 0 : slot + 1;
    ring[slot].AddPiece(piece, rates);
    for (rest -= piece; rest > 0; rest -= piece) {
        piece = std::min(rest, kSecondsPerHour);
        slot = slot + 1 == N ? 0 : slot + 1;
        ring[slot].AddPiece(piece, rates);
    }
}

} // namespace qel
