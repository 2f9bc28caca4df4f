#include "report/CatalogText.h"

#include <optional>

namespace qel {

std::string InCatalog(const TTextCatalog* catalog, const char* context, std::string_view source,
                      std::initializer_list<std::string_view> args) {
    std::optional<std::string> translated;
    if (catalog != nullptr)
        translated = catalog->Translate(context, std::string(source).c_str(), std::nullopt);
    const std::string text = translated ? *translated : std::string(source);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += *(args.begin() + index);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace qel
