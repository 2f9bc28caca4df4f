// Contrast between colours as WCAG 2.1 measures it, and a colour moved in lightness until it
// reaches a contrast. Plain arithmetic on 8-bit sRGB, so it is checked without Qt.
#pragma once

namespace qel {

struct TRgb {
    int R = 0;
    int G = 0;
    int B = 0;
    bool operator==(const TRgb&) const = default;
};

// The relative luminance of a colour, 0 (black) to 1 (white).
double RelativeLuminance(TRgb color);
// The contrast ratio of two colours, 1 (equal luminance) to 21 (black on white).
double ContrastRatio(TRgb a, TRgb b);
// Whether the background is light: black text contrasts more with it than white text.
bool IsLight(TRgb background);
// The colour blended toward black on a light background, toward white on a dark one, by the
// least amount that gives it ratio against the background (the colour itself when it already
// does; black or white when nothing less does).
TRgb WithContrast(TRgb color, TRgb background, double ratio);
// a blended toward b by t (0: a, 1: b).
TRgb Mix(TRgb a, TRgb b, double t);

} // namespace qel
