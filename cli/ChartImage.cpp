// Placeholder until the chart draws into files.
#include "cli/ChartImage.h"

namespace qel {

std::string WriteChartImage(const TChartImageRequest&, const TStatLog&, const TLocaleFormat&) {
    return "chart images are not available in this build";
}

} // namespace qel
