/*
 * Holds the compiled-in table of topics and hands it out as linked entries. Rows name their parent
 * by index, a compile-time check proves those indexes usable, and an initializer then turns the
 * rows into kTopics in the same order, with parent pointers in place of indexes. TopicCatalogue
 * gives a view of that array; TopicChildren filters it by parent and sorts the matches by label.
 * An entry's identity is its address, so callers pass on pointers they got from here and not
 * copies of a Topic.
 */
#include "shell/catalogue.h"

#include "platform/afxcmn.h"

#include <algorithm>
#include <array>

namespace {

using enum TopicKind;

// Written in the order of the forms; the tree sorts each level itself.
// Parents are referred to by their place in the table.
struct Row {
    TopicKind kind;
    // Points to a string literal, so the Topic built from the row can keep the pointer without
    // owning the text.
    const char* label;
    int parent;  // index of the parent row, -1 for a category
    // The number that FindForm is asked for when a leaf is opened; 0 in categories and groups.
    unsigned form;
};

// clang-format off
constexpr Row kRows[] = {
    /*  0 */ {Category, "C O I L S", -1, 0},
    {Leaf, "INPUT: Diameter,lenght,number of windings - OUTPUT: Inductance", 0, 142},
    {Leaf, "INPUT: Inductance,lenght,diameter - OUTPUT: Number of windings", 0, 143},
    {Leaf, "INPUT: Frequency,Inductance - OUTPUT: XL", 0, 144},
    {Leaf, "INPUT: XL,R - OUTPUT: Q", 0, 145},
    {Leaf, "Inductance of a straight wire", 0, 146},
    {Leaf, "Inductance of a parallel line", 0, 147},
    {Leaf, "Inductance of a coax line", 0, 148},
    {Leaf, "Inductance of AF-Chokes", 0, 149},

    /*  9 */ {Category, "C A P A C I T O R S", -1, 0},
    {Leaf, "INPUT: Frequency,capacitance - OUTPUT: XC", 9, 150},
    {Leaf, "INPUT: Number of plates,surface... - OUTPUT: Capacitance", 9, 151},
    {Leaf, "Capacitance of a straight wire", 9, 152},
    {Leaf, "Capacitance of a parallel line", 9, 153},
    {Leaf, "Capacitance of a coax line", 9, 154},

    /* 15 */ {Category, "R E S I S T O R S", -1, 0},
    {Leaf, "INPUT: Length,diameter - OUTPUT: Resistance", 15, 155},
    {Leaf, "INPUT: Diameter of wire - OUTPUT: Max. Current", 15, 156},

    /* 18 */ {Category, "H I G H P A S S E S", -1, 0},
    /* 19 */ {Group, "L - C Highpasses", 18, 0},
    {Leaf, "INPUT: L,C - OUTPUT: Frequency,Z", 19, 157},
    {Leaf, "INPUT: Frequency,L - OUTPUT: C,Z", 19, 158},
    {Leaf, "INPUT: Frequency,C - OUTPUT: L,Z", 19, 159},
    {Leaf, "INPUT: Frequency,Z - OUTPUT: L,C", 19, 160},
    /* 24 */ {Group, "R - C Highpasses", 18, 0},
    {Leaf, "INPUT: R,C - OUTPUT: Frequency ", 24, 161},
    {Leaf, "INPUT: Frequency,R - OUTPUT: C ", 24, 162},
    {Leaf, "INPUT: Frequency,C - OUTPUT: R ", 24, 163},
    /* 28 */ {Group, "L - R Highpasses", 18, 0},
    {Leaf, "INPUT: R,L - OUTPUT: Frequency", 28, 164},
    {Leaf, "INPUT: Frequency,L - OUTPUT: R", 28, 165},
    {Leaf, "INPUT: Frequency,R - OUTPUT: L", 28, 166},
    /* 32 */ {Group, "L - C Highpass doublefilter", 18, 0},
    {Leaf, "INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z", 32, 167},

    /* 34 */ {Category, "L O W P A S S E S", -1, 0},
    /* 35 */ {Group, "L - C Lowpasses", 34, 0},
    {Leaf, "INPUT: L,C - OUTPUT: Frequency,Z", 35, 168},
    {Leaf, "INPUT: Frequency,C - OUTPUT: L,Z", 35, 169},
    {Leaf, "INPUT: Frequency,L - OUTPUT: C,Z", 35, 170},
    {Leaf, "INPUT: Frequency,Z - OUTPUT: L,C", 35, 171},
    /* 40 */ {Group, "R - C Lowpasses", 34, 0},
    {Leaf, "INPUT: R,C - OUTPUT: Frequency", 40, 172},
    {Leaf, "INPUT: Frequency,R - OUTPUT: C", 40, 173},
    {Leaf, "INPUT: Frequency,C - OUTPUT: R", 40, 174},
    /* 44 */ {Group, "L - R Lowpasses", 34, 0},
    {Leaf, "INPUT: R,L - OUTPUT: Frequency", 44, 175},
    {Leaf, "INPUT: Frequency,R - OUTPUT: L", 44, 176},
    {Leaf, "INPUT: Frequency,L - OUTPUT: R", 44, 177},
    /* 48 */ {Group, "L - C Lowpass doublefilter", 34, 0},
    {Leaf, "INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z", 48, 178},

    /* 50 */ {Category, "B A N D F I L T E R S", -1, 0},
    /* 51 */ {Group, "L - C Bandfilters", 50, 0},
    {Leaf, "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,"
           "bandwidth,L1,L2,C1,C2", 51, 179},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,L1 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L2,C1,C2", 51, 180},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,L2 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L1,C1,C2", 51, 181},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L1,L2,C2", 51, 182},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,C2 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L1,L2,C1", 51, 183},
    /* 57 */ {Group, "R - C Bandfilters", 50, 0},
    {Leaf, "INPUT: R1,R2,C1,C2 - OUTPUT: Centerfrequency", 57, 184},
    {Leaf, "INPUT: Centerfrequency,R1,R2,C1 - OUTPUT: C2", 57, 185},
    {Leaf, "INPUT: Centerfrequency,R1,R2,C2 - OUTPUT: C1", 57, 186},
    {Leaf, "INPUT: Centerfrequency,R2,C1,C2 - OUTPUT: R1", 57, 187},
    {Leaf, "INPUT: Centerfrequency,R1,C1,C2 - OUTPUT: R2", 57, 188},

    /* 63 */ {Category, "B A N D P A S S E S", -1, 0},
    /* 64 */ {Group, "L - C Bandpasses", 63, 0},
    {Leaf, "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,"
           "bandwidth,L1,L2,C1,C2", 64, 189},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,L1 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L2,C1,C2", 64, 190},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,L2 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L1,C1,C2", 64, 191},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L1,L2,C2", 64, 192},
    {Leaf, "INPUT: Lower borderfrequency,Upper borderfrequency,C2 - OUTPUT: Z,bandwidth,"
           "centerfrequency,L1,L2,C1", 64, 193},
    /* 70 */ {Group, "R - C Bandpasses", 63, 0},
    {Leaf, "INPUT: R1,R2,C1,C2 - OUTPUT: Centerfrequency", 70, 194},
    {Leaf, "INPUT: Centerfrequency,R1,R2,C1 - OUTPUT: C2", 70, 195},
    {Leaf, "INPUT: Centerfrequency,R1,R2,C2 - OUTPUT: C1", 70, 196},
    {Leaf, "INPUT: Centerfrequency,R2,C1,C2 - OUTPUT: R1", 70, 197},
    {Leaf, "INPUT: Centerfrequency,R1,C1,C2 - OUTPUT: R2", 70, 198},
};
// clang-format on

constexpr std::size_t kCount = std::size(kRows);

// Proves at compile time what the code below and the tree builder take for granted about kRows. It
// checks the structure only: a parent index that names the wrong branch still passes, so after
// inserting a row, raise every later parent index that points at or beyond the insertion.
constexpr bool ParentsComeFirst() {
    for (std::size_t i = 0; i < kCount; ++i) {
        const Row& row = kRows[i];
        // A category has no parent, and a group or leaf must have one.
        if ((row.kind == Category) != (row.parent < 0)) return false;
        // The parent must stand earlier in the table, which also rules out cycles and indexes past
        // the end: row 19 may name 18, but not 19 or 20. The cast matters, because compared as
        // unsigned the -1 of a category would become a huge number and fail here.
        if (row.parent >= static_cast<int>(i)) return false;
        // Only a category or group can hold children. The line above has already bounded the index
        // from above, and the test for 0 keeps -1 from being used as one.
        if (row.parent >= 0 && kRows[row.parent].kind == Leaf) return false;
        // A form number goes with a leaf and with nothing else, so 0 can stand for "no form".
        if ((row.kind == Leaf) != (row.form != 0)) return false;
    }
    return true;
}
// 76 is 7 categories, 12 groups and 57 leaves; adding or removing a row means changing this number
// and the counts in the header's description.
static_assert(kCount == 76 && ParentsComeFirst());

// Filled in two passes over the rows: the first copies kind, label and form and leaves the parent
// null, the second sets the parent.
const std::array<Topic, kCount> kTopics = [] {
    std::array<Topic, kCount> topics{};
    for (std::size_t i = 0; i < kCount; ++i) {
        const Row& row = kRows[i];
        topics[i] = {row.kind, row.label, nullptr, row.form};
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        // Categories are skipped and keep the null parent, which is what TopicChildren(nullptr)
        // matches.
        if (kRows[i].parent >= 0)
            topics[i].parent = &topics[static_cast<std::size_t>(kRows[i].parent)];
    }
    return topics;
}();

}  // namespace

// No copy is made: the span covers the static array, with each topic at the index of its row.
// CMainDlg depends on that fixed order to pair topics with tree items.
std::span<const Topic> TopicCatalogue() { return kTopics; }

// Goes through the whole catalogue on each call and returns direct children only, so a caller
// walks the tree by calling again with each result. A leaf gives an empty vector.
std::vector<const Topic*> TopicChildren(const Topic* parent) {
    std::vector<const Topic*> children;
    for (const Topic& topic : kTopics) {
        // Compares addresses, not contents.
        if (topic.parent == parent) children.push_back(&topic);
    }
    // Sorts the pointers and leaves kTopics in table order; labels that compare equal keep the
    // order of their rows.
    std::stable_sort(children.begin(), children.end(), [](const Topic* a, const Topic* b) {
        return AfxCompareTreeLabels(a->label, b->label) < 0;
    });
    return children;
}
