/*
 * Looks a source text up in the catalog, falls back to the source itself, and fills the
 * placeholders last, so translations may reorder them.
 */
#include "report/CatalogText.h"

#include "report/TextArgs.h"

#include <optional>

namespace qel {

std::string InCatalog(const TTextCatalog* catalog, const char* context, std::string_view source,
                      std::initializer_list<std::string_view> args) {
    std::optional<std::string> translated;
    if (catalog != nullptr)
        translated = catalog->Translate(context, std::string(source).c_str(), std::nullopt);
    return FillArgs(translated ? *translated : source, args);
}

} // namespace qel
