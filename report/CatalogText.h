// A text of the core in the user's language, its placeholders filled in.
#pragma once

#include "report/TextCatalog.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qel {

// source (marked with QEL_TRANSLATE_NOOP in context) as the catalog translates it, its English
// without a catalog or a translation; %1, %2, ... filled in by args (FillArgs).
std::string InCatalog(const TTextCatalog* catalog, const char* context, std::string_view source,
                      std::initializer_list<std::string_view> args = {});

} // namespace qel
