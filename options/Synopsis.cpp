/*
 * Turns an option's row into a word of a synopsis line, and works out from the depths of
 * neighbouring words how many brackets end after each one.
 */
#include "options/Synopsis.h"

namespace qel {

TSynopsisWord SynopsisWordOf(const TOptionDoc& option, TSynopsisPlace place) {
    return {option.Long,
            option.SynopsisValue.empty() ? option.ValueName : option.SynopsisValue,
            option.Choices != nullptr ? option.Choices() : std::vector<std::string_view>{},
            place.Depth,
            place.Required,
            place.Alternative,
            place.NewLine};
}

unsigned SynopsisClosingBrackets(const TSynopsisLine& line, std::size_t i) {
    const TSynopsisWord& word = line[i];
    const unsigned nextDepth = i + 1 < line.size() ? line[i + 1].Depth : 0;
    if (i + 1 < line.size() && nextDepth > word.Depth)
        return 0; // the next words are inside this one's bracket
    const unsigned own = word.Required ? 0 : 1;
    // An optional word at depth 2 that ends the line closes 1 + 2 = 3 brackets.
    return own + (word.Depth > nextDepth ? word.Depth - nextDepth : 0);
}

} // namespace qel
