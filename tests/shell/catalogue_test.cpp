// The topic catalogue: what the tree shows, in which order, and which form
// each leaf opens.
#include "shell/catalogue.h"
#include "tests/shell/topic_display_order.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Walks depth first, each entry before its children, with two blanks of indent per level; a null
// parent starts at the top. A leaf at level 2 with form 157 becomes four blanks, its label and "
// -> 157".
void Walk(const Topic* parent, int level, std::string& out) {
    for (const Topic* topic : TopicChildren(parent)) {
        out += std::string(2 * static_cast<std::size_t>(level), ' ') + topic->label;
        if (topic->kind == TopicKind::Leaf) out += " -> " + std::to_string(topic->form);
        out += '\n';
        Walk(topic, level + 1, out);
    }
}

TEST(TopicCatalogue, ShowsEveryEntryInDisplayOrder) {
    std::string tree;
    Walk(nullptr, 0, tree);
    EXPECT_EQ(tree, kTopicDisplayOrder);
}

TEST(TopicCatalogue, HasCategoriesGroupsAndLeavesOnTheirLevels) {
    std::map<TopicKind, int> counts;
    for (const Topic& topic : TopicCatalogue()) {
        ++counts[topic.kind];
        switch (topic.kind) {
        case TopicKind::Category: EXPECT_EQ(topic.parent, nullptr) << topic.label; break;
        case TopicKind::Group:
            ASSERT_NE(topic.parent, nullptr) << topic.label;
            EXPECT_EQ(topic.parent->kind, TopicKind::Category) << topic.label;
            break;
        case TopicKind::Leaf:
            ASSERT_NE(topic.parent, nullptr) << topic.label;
            // A leaf may hang directly under a category as well as under a group.
            EXPECT_NE(topic.parent->kind, TopicKind::Leaf) << topic.label;
            break;
        }
    }
    EXPECT_EQ(counts[TopicKind::Category], 7);
    EXPECT_EQ(counts[TopicKind::Group], 12);
    // Together 7 + 12 + 57 = 76 entries, the count the live tree must also show.
    EXPECT_EQ(counts[TopicKind::Leaf], 57);
}

TEST(TopicCatalogue, GivesEveryFormExactlyOneLeaf) {
    std::map<unsigned, int> leaves;
    for (const Topic& topic : TopicCatalogue()) {
        if (topic.kind == TopicKind::Leaf) ++leaves[topic.form];
    }
    // From 142 to 198 there are 57 forms. Reading leaves[form] adds a zero entry for a missing
    // one, so a size above 57 afterwards means a leaf with a form outside the range.
    for (unsigned form = 142; form <= 198; ++form) EXPECT_EQ(leaves[form], 1) << form;
    EXPECT_EQ(leaves.size(), 57u);
}

}  // namespace
