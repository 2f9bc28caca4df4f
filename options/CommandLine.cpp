/*
 * Finds an option by its exact long name in table order; the reference returned points into
 * Options and holds only while that vector is unchanged.
 */
#include "options/CommandLine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qel {

const TOptionDoc& TCommandLine::Option(std::string_view name) const {
    const auto found =
        std::find_if(Options.begin(), Options.end(),
                     [name](const TOptionDoc& option) { return option.Long == name; });
    if (found == Options.end())
        throw std::logic_error(std::string(Program) + " has no option " + std::string(name));
    return *found;
}

} // namespace qel
