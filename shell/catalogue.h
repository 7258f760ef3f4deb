// The topic catalogue: every calculation the program offers, as the tree of
// the main window shows it: categories, groups under some of them, and
// leaves, each naming its form; compiled in, nothing read or stored.
#pragma once

#include <span>
#include <vector>

enum class TopicKind { Category, Group, Leaf };

struct Topic {
    TopicKind kind;
    const char* label;    // exactly as shown, trailing blanks included
    const Topic* parent;  // nullptr for a category
    unsigned form;        // a leaf's form number; 0 otherwise
};

// Every entry, parents before their children.
std::span<const Topic> TopicCatalogue();

// The children of `parent` (nullptr: the categories) in display order: the
// order of the tree's sorted insertion (AfxCompareTreeLabels), which needs
// no window, so that any front end shows the catalogue as the tree does.
std::vector<const Topic*> TopicChildren(const Topic* parent);
