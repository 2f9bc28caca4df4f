// The index of label texts met before: every text added is found with its combination, a text
// never added is not (however alike), through every growth of the table; past its limit it
// stops adding and still finds what it holds.
#include "log/LabelTextIndex.h"

#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

std::string Text(std::size_t i) {
    return "project=p" + std::to_string(i) + ",language=C++,editor=Vim,machine=laptop";
}

TEST(LabelTextIndexTest, FindsEveryTextAddedThroughEveryGrowth) {
    TLabelTextIndex index;
    EXPECT_FALSE(index.Find("project=a"));
    for (std::size_t i = 0; i < 5000; ++i)
        index.Add(Text(i), static_cast<TLabelComboId>(i + 1));
    for (std::size_t i = 0; i < 5000; ++i)
        EXPECT_EQ(index.Find(Text(i)), static_cast<TLabelComboId>(i + 1)) << i;
    // Alike texts: a prefix, one byte more, another byte at the end, an empty text.
    EXPECT_FALSE(index.Find(Text(1).substr(0, Text(1).size() - 1)));
    EXPECT_FALSE(index.Find(Text(1) + "x"));
    EXPECT_FALSE(index.Find(Text(1).substr(0, Text(1).size() - 1) + "q"));
    EXPECT_FALSE(index.Find(""));
}

TEST(LabelTextIndexTest, StopsAddingAtItsLimit) {
    TLabelTextIndex index;
    for (std::size_t i = 0; i < TLabelTextIndex::kMaxTexts + 10; ++i)
        index.Add(Text(i), static_cast<TLabelComboId>(i));
    EXPECT_EQ(index.Find(Text(0)), TLabelComboId{0});
    EXPECT_EQ(index.Find(Text(TLabelTextIndex::kMaxTexts - 1)),
              static_cast<TLabelComboId>(TLabelTextIndex::kMaxTexts - 1));
    EXPECT_FALSE(index.Find(Text(TLabelTextIndex::kMaxTexts)));
}

} // namespace
} // namespace qel
