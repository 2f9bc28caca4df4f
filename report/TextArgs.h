// The one filling of a text's placeholders: %1, %2, ... %9 replaced by their arguments.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qel {

// In one pass, so that an argument that holds "%2" (a user's value, a path) stays as it is; a
// placeholder without an argument stays too.
std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace qel
