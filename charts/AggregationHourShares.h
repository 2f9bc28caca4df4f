// The hour pieces that the hour-of-day and the day-of-week-and-hour groupings share: a session
// cut at every full clock hour, each piece adding its seconds and the matching shares of the
// session's active time, count, characters and commands to one slot of a ring of hours.
#pragma once

#include "charts/ChartCodes.h"
#include "log/StatSession.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace qel {

inline constexpr std::int64_t kSecondsPerHour = 3600;

// The shares an hour receives besides its seconds, in one array so that a piece updates them
// together: active seconds, sessions, typed characters, executed commands.
enum THourShare : std::size_t { ShareActive, ShareSessions, ShareCharacters, ShareCommands };
using THourShareValues = std::array<double, 4>;

struct THourShares {
    std::int64_t Seconds = 0;
    THourShareValues Shares{};

    void AddPiece(std::int64_t piece, const THourShareValues& rates) {
        const auto seconds = static_cast<double>(piece);
        Seconds += piece;
        for (std::size_t i = 0; i < rates.size(); ++i)
            Shares[i] += seconds * rates[i];
    }
    void AddWhole(const THourShareValues& shares) {
        for (std::size_t i = 0; i < shares.size(); ++i)
            Shares[i] += shares[i];
    }
};

// The value of an hour slot: hours for the time measures, shares for the counts; 0 for a
// measure code no caller passes.
double HourSlotValue(const THourShares& hour, TMeasure measure);

// Adds a session to a ring of hour slots. Its first piece runs from its begin, secondOfHour
// seconds past the full hour, to the next full hour and goes to slot first; every further
// 3600 seconds go to the next slot, the last slot being followed by slot 0. The rates per
// second are formed once per session. A session of no length has nothing to spread: it counts
// whole in the first slot, with no time.
template <std::size_t N>
void SpreadOverHours(std::array<THourShares, N>& ring, std::size_t first, std::int64_t secondOfHour,
                     const TStatSessionDesc& session) {
    std::size_t slot = first;
    const std::int64_t length = SessionSeconds(session);
    const auto active = static_cast<double>(session.ActiveSeconds);
    const auto characters = static_cast<double>(session.TypedCharacters);
    const auto commands = static_cast<double>(session.ExecutedCommands);
    if (length == 0) {
        ring[slot].AddWhole({active, 1.0, characters, commands});
        return;
    }
    const auto seconds = static_cast<double>(length);
    const THourShareValues rates{active / seconds, 1.0 / seconds, characters / seconds,
                                 commands / seconds};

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
