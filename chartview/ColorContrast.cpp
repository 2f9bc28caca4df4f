/*
 * Measures how far two colours stand apart and shifts one until the distance suffices.
 * WithContrast builds on the rest: IsLight picks black or white as the target, Mix makes the
 * candidates and ContrastRatio judges them.
 */
#include "chartview/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

double Linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(TRgb color) {
    return 0.2126 * Linear(color.R) + 0.7152 * Linear(color.G) + 0.0722 * Linear(color.B);
}

// The order of the arguments doesn't matter. Black on white gives 1.05 / 0.05 = 21.
double ContrastRatio(TRgb a, TRgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLight(TRgb background) {
    return ContrastRatio(background, {0, 0, 0}) >= ContrastRatio(background, {255, 255, 255});
}

// Each channel is rounded to the nearest whole number: 0 and 255 at 0.5 give 128.
TRgb Mix(TRgb a, TRgb b, double t) {
    const auto channel = [t](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0)));
    };
    return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

TRgb WithContrast(TRgb color, TRgb background, double ratio) {
    if (ContrastRatio(color, background) >= ratio)
        return color;
    const TRgb target = IsLight(background) ? TRgb{0, 0, 0} : TRgb{255, 255, 255};
    // Contrast grows with the blend toward the far end, so the least blend is found by halving.
    double low = 0.0;
    double high = 1.0;
    // Twenty halvings narrow the range to about a millionth, far finer than one channel step. high
    // is a blend that passed, or still 1.0 when none did.
    for (int i = 0; i < 20; ++i) {
        const double middle = (low + high) / 2.0;
        if (ContrastRatio(Mix(color, target, middle), background) >= ratio)
            high = middle;
        else
            low = middle;
    }
    // The channels' rounding may leave the blend a hair short.
    TRgb moved = Mix(color, target, high);
    // Stops at the full target even if the ratio is still not reached, so an unreachable ratio
    // ends in black or white and not in an endless loop.
    for (double t = high; ContrastRatio(moved, background) < ratio && t < 1.0;) {
        t = std::min(1.0, t + 1.0 / 255.0);
        moved = Mix(color, target, t);
    }
    return moved;
}

} // namespace qel
