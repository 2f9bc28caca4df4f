// The interned labels of a log: dense ids from 0, the empty value and the unlabelled
// combination first, the same id for the same text.
#include "log/LabelTable.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// The arguments go in the order project, language, editor, machine, and an empty one stands for a
// missing label. All four are strings, so swapping two would still compile.
TSessionLabels Labels(std::string project, std::string language, std::string editor,
                      std::string machine) {
    return {{std::move(project), std::move(language), std::move(editor), std::move(machine)}};
}

TEST(LabelTableTest, StartsWithNoLabelAsIdZero) {
    const TLabelTable table;
    EXPECT_EQ(table.ComboCount(), 1U);
    for (const TLabelKey key : kLabelKeys) {
        EXPECT_EQ(table.ValueCount(key), 1U);
        EXPECT_EQ(table.Value(key, kNoLabelValue), "");
        EXPECT_EQ(table.FindValue(key, ""), kNoLabelValue);
        EXPECT_EQ(table.ValueId(kNoLabels, key), kNoLabelValue);
    }
    EXPECT_TRUE(table.Labels(kNoLabels).Empty());
}

TEST(LabelTableTest, InternsValuesPerKeyAndCombinationsInOrderOfFirstAppearance) {
    TLabelTable table;
    // Numbering of added combinations begins at 1, since 0 is taken by the unlabelled one. The
    // next new combination gets 2, and a repeat gets the id it had.
    EXPECT_EQ(table.AddLabels(Labels("qelstat", "C++", "Vim", "laptop")), 1U);
    EXPECT_EQ(table.AddLabels(Labels("qelstat", "Python", "Vim", "laptop")), 2U);
    // Four empty values are the unlabelled combination, so this uses up no id: the next new one
    // below is 3.
    EXPECT_EQ(table.AddLabels({}), kNoLabels);
    EXPECT_EQ(table.AddLabels(Labels("qelstat", "C++", "Vim", "laptop")), 1U);
    // The same text under another key is another key's value.
    EXPECT_EQ(table.AddLabels(Labels("", "qelstat", "", "")), 3U);
    // Five calls leave four combinations: the unlabelled one and three new ones. The empty value
    // counts under each key, so Project holds it and qelstat, and Language holds it, C++, Python
    // and qelstat.
    EXPECT_EQ(table.ComboCount(), 4U);
    EXPECT_EQ(table.ValueCount(TLabelKey::Project), 2U);
    EXPECT_EQ(table.ValueCount(TLabelKey::Language), 4U);
    EXPECT_EQ(table.FindValue(TLabelKey::Language, "Python"), 2U);
    EXPECT_EQ(table.FindValue(TLabelKey::Editor, "Emacs"), std::nullopt);
    EXPECT_EQ(table.ValueId(2, TLabelKey::Language), 2U);
    EXPECT_EQ(table.ValueId(3, TLabelKey::Project), kNoLabelValue);
    EXPECT_EQ(table.Labels(2), Labels("qelstat", "Python", "Vim", "laptop"));
    const std::vector<std::string> languages(table.Values(TLabelKey::Language).begin(),
                                             table.Values(TLabelKey::Language).end());
    EXPECT_EQ(languages, (std::vector<std::string>{"", "C++", "Python", "qelstat"}));
}

TEST(LabelTableTest, TakesCombinationsOfAnotherTableByTheirValues) {
    TLabelTable other;
    const TLabelComboId python = other.AddLabels(Labels("b", "Python", "", ""));
    const TLabelComboId cpp = other.AddLabels(Labels("a", "C++", "", ""));
    TLabelTable table;
    const TLabelComboId here = table.AddLabels(Labels("a", "C++", "", ""));
    // The C++ combination is 2 in the other table and 1 here, so an id carried over unchanged
    // would name the wrong labels.
    EXPECT_EQ(table.AddComboOf(other, cpp), here);
    const TLabelComboId added = table.AddComboOf(other, python);
    EXPECT_EQ(table.Labels(added), other.Labels(python));
    EXPECT_EQ(table.AddComboOf(other, kNoLabels), kNoLabels);
    // Unlabelled, a with C++, and b with Python: only the last was added by AddComboOf.
    EXPECT_EQ(table.ComboCount(), 3U);
}

} // namespace
} // namespace qel
