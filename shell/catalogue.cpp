/*
 * Holds the topic tree as one constant table and turns it into linked entries. The rows name their
 * parents by a Branch value; a compile-time check proves that the table is a well-formed tree with
 * parents first, and one Topic is then built for each row, in the same place, with the parent's
 * name replaced by a pointer. TopicCatalogue hands out that array in table order, and
 * TopicChildren picks the entries under one parent and sorts them as the tree control would. A new
 * category or group needs a Branch value and a row above the rows that hang from it.
 */
#include "shell/catalogue.h"

#include "platform/afxcmn.h"

#include <algorithm>
#include <array>

namespace {

// Written in the order of the forms; the tree sorts each level itself.
// Each category and group is named by a branch, and every row names the
// branch it hangs from.
enum class Branch {
    // Stands in two places with two meanings: as a row's parent, no parent; as a row's own branch,
    // no branch. No row may define it, which ParentsComeFirst checks.
    Top,  // above the categories
    Coils,
    Capacitors,
    Resistors,
    Highpasses,
    LcHighpasses,
    RcHighpasses,
    LrHighpasses,
    LcHighpassDoublefilter,
    Lowpasses,
    LcLowpasses,
    RcLowpasses,
    LrLowpasses,
    LcLowpassDoublefilter,
    Bandfilters,
    LcBandfilters,
    RcBandfilters,
    Bandpasses,
    LcBandpasses,
    RcBandpasses,
};
using enum Branch;

// Category(Coils, ...) gives parent Top, branch Coils and form 0; Leaf(Coils, 142, ...) gives
// parent Coils, branch Top and form 142. The three makers below fill the fields, so a row of the
// table cannot set one that its kind leaves empty.
struct Row {
    TopicKind kind;
    const char* label;
    Branch parent;  // Top for a category
    Branch branch;  // the branch a category or group is; Top for a leaf
    unsigned form;  // a leaf's form number; 0 otherwise
};

constexpr Row Category(Branch branch, const char* label) {
    return {TopicKind::Category, label, Top, branch, 0};
}
// The compiler takes the two Branch values in either order; swapped, the row would define its
// category a second time and fail ParentsComeFirst.
constexpr Row Group(Branch parent, Branch branch, const char* label) {
    return {TopicKind::Group, label, parent, branch, 0};
}
constexpr Row Leaf(Branch parent, unsigned form, const char* label) {
    return {TopicKind::Leaf, label, parent, Top, form};
}

// clang-format off
constexpr Row kRows[] = {
    Category(Coils, "C O I L S"),
    Leaf(Coils, 142, "INPUT: Diameter,lenght,number of windings - OUTPUT: Inductance"),
    Leaf(Coils, 143, "INPUT: Inductance,lenght,diameter - OUTPUT: Number of windings"),
    Leaf(Coils, 144, "INPUT: Frequency,Inductance - OUTPUT: XL"),
    Leaf(Coils, 145, "INPUT: XL,R - OUTPUT: Q"),
    Leaf(Coils, 146, "Inductance of a straight wire"),
    Leaf(Coils, 147, "Inductance of a parallel line"),
    Leaf(Coils, 148, "Inductance of a coax line"),
    Leaf(Coils, 149, "Inductance of AF-Chokes"),

    Category(Capacitors, "C A P A C I T O R S"),
    Leaf(Capacitors, 150, "INPUT: Frequency,capacitance - OUTPUT: XC"),
    Leaf(Capacitors, 151, "INPUT: Number of plates,surface... - OUTPUT: Capacitance"),
    Leaf(Capacitors, 152, "Capacitance of a straight wire"),
    Leaf(Capacitors, 153, "Capacitance of a parallel line"),
    Leaf(Capacitors, 154, "Capacitance of a coax line"),

    Category(Resistors, "R E S I S T O R S"),
    Leaf(Resistors, 155, "INPUT: Length,diameter - OUTPUT: Resistance"),
    Leaf(Resistors, 156, "INPUT: Diameter of wire - OUTPUT: Max. Current"),

    Category(Highpasses, "H I G H P A S S E S"),
    Group(Highpasses, LcHighpasses, "L - C Highpasses"),
    Leaf(LcHighpasses, 157, "INPUT: L,C - OUTPUT: Frequency,Z"),
    Leaf(LcHighpasses, 158, "INPUT: Frequency,L - OUTPUT: C,Z"),
    Leaf(LcHighpasses, 159, "INPUT: Frequency,C - OUTPUT: L,Z"),
    Leaf(LcHighpasses, 160, "INPUT: Frequency,Z - OUTPUT: L,C"),
    Group(Highpasses, RcHighpasses, "R - C Highpasses"),
    Leaf(RcHighpasses, 161, "INPUT: R,C - OUTPUT: Frequency "),
    Leaf(RcHighpasses, 162, "INPUT: Frequency,R - OUTPUT: C "),
    Leaf(RcHighpasses, 163, "INPUT: Frequency,C - OUTPUT: R "),
    Group(Highpasses, LrHighpasses, "L - R Highpasses"),
    Leaf(LrHighpasses, 164, "INPUT: R,L - OUTPUT: Frequency"),
    Leaf(LrHighpasses, 165, "INPUT: Frequency,L - OUTPUT: R"),
    Leaf(LrHighpasses, 166, "INPUT: Frequency,R - OUTPUT: L"),
    Group(Highpasses, LcHighpassDoublefilter, "L - C Highpass doublefilter"),
    Leaf(LcHighpassDoublefilter, 167,
         "INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z"),

    Category(Lowpasses, "L O W P A S S E S"),
    Group(Lowpasses, LcLowpasses, "L - C Lowpasses"),
    Leaf(LcLowpasses, 168, "INPUT: L,C - OUTPUT: Frequency,Z"),
    Leaf(LcLowpasses, 169, "INPUT: Frequency,C - OUTPUT: L,Z"),
    Leaf(LcLowpasses, 170, "INPUT: Frequency,L - OUTPUT: C,Z"),
    Leaf(LcLowpasses, 171, "INPUT: Frequency,Z - OUTPUT: L,C"),
    Group(Lowpasses, RcLowpasses, "R - C Lowpasses"),
    Leaf(RcLowpasses, 172, "INPUT: R,C - OUTPUT: Frequency"),
    Leaf(RcLowpasses, 173, "INPUT: Frequency,R - OUTPUT: C"),
    Leaf(RcLowpasses, 174, "INPUT: Frequency,C - OUTPUT: R"),
    Group(Lowpasses, LrLowpasses, "L - R Lowpasses"),
    Leaf(LrLowpasses, 175, "INPUT: R,L - OUTPUT: Frequency"),
    Leaf(LrLowpasses, 176, "INPUT: Frequency,R - OUTPUT: L"),
    Leaf(LrLowpasses, 177, "INPUT: Frequency,L - OUTPUT: R"),
    Group(Lowpasses, LcLowpassDoublefilter, "L - C Lowpass doublefilter"),
    Leaf(LcLowpassDoublefilter, 178,
         "INPUT: Frequency1,Frequency2,resistance at output - OUTPUT: L1,L2,C,Z"),

    Category(Bandfilters, "B A N D F I L T E R S"),
    Group(Bandfilters, LcBandfilters, "L - C Bandfilters"),
    Leaf(LcBandfilters, 179,
         "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,"
         "bandwidth,L1,L2,C1,C2"),
    Leaf(LcBandfilters, 180,
         "INPUT: Lower borderfrequency,Upper borderfrequency,L1 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L2,C1,C2"),
    Leaf(LcBandfilters, 181,
         "INPUT: Lower borderfrequency,Upper borderfrequency,L2 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L1,C1,C2"),
    Leaf(LcBandfilters, 182,
         "INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L1,L2,C2"),
    Leaf(LcBandfilters, 183,
         "INPUT: Lower borderfrequency,Upper borderfrequency,C2 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L1,L2,C1"),
    Group(Bandfilters, RcBandfilters, "R - C Bandfilters"),
    Leaf(RcBandfilters, 184, "INPUT: R1,R2,C1,C2 - OUTPUT: Centerfrequency"),
    Leaf(RcBandfilters, 185, "INPUT: Centerfrequency,R1,R2,C1 - OUTPUT: C2"),
    Leaf(RcBandfilters, 186, "INPUT: Centerfrequency,R1,R2,C2 - OUTPUT: C1"),
    Leaf(RcBandfilters, 187, "INPUT: Centerfrequency,R2,C1,C2 - OUTPUT: R1"),
    Leaf(RcBandfilters, 188, "INPUT: Centerfrequency,R1,C1,C2 - OUTPUT: R2"),

    Category(Bandpasses, "B A N D P A S S E S"),
    Group(Bandpasses, LcBandpasses, "L - C Bandpasses"),
    Leaf(LcBandpasses, 189,
         "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,"
         "bandwidth,L1,L2,C1,C2"),
    Leaf(LcBandpasses, 190,
         "INPUT: Lower borderfrequency,Upper borderfrequency,L1 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L2,C1,C2"),
    Leaf(LcBandpasses, 191,
         "INPUT: Lower borderfrequency,Upper borderfrequency,L2 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L1,C1,C2"),
    Leaf(LcBandpasses, 192,
         "INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L1,L2,C2"),
    Leaf(LcBandpasses, 193,
         "INPUT: Lower borderfrequency,Upper borderfrequency,C2 - OUTPUT: Z,bandwidth,"
         "centerfrequency,L1,L2,C1"),
    Group(Bandpasses, RcBandpasses, "R - C Bandpasses"),
    Leaf(RcBandpasses, 194, "INPUT: R1,R2,C1,C2 - OUTPUT: Centerfrequency"),
    Leaf(RcBandpasses, 195, "INPUT: Centerfrequency,R1,R2,C1 - OUTPUT: C2"),
    Leaf(RcBandpasses, 196, "INPUT: Centerfrequency,R1,R2,C2 - OUTPUT: C1"),
    Leaf(RcBandpasses, 197, "INPUT: Centerfrequency,R2,C1,C2 - OUTPUT: R1"),
    Leaf(RcBandpasses, 198, "INPUT: Centerfrequency,R1,C1,C2 - OUTPUT: R2"),
};
// clang-format on

constexpr std::size_t kCount = std::size(kRows);

// The place of the row that is `branch`; kCount for none.
constexpr std::size_t RowOf(Branch branch) {
    // Leaves are passed over because their branch is Top, which would otherwise match a search for
    // Top. The first match wins, so a second row for the same branch is found under the earlier
    // index.
    for (std::size_t i = 0; i < kCount; ++i) {
        if (kRows[i].kind != TopicKind::Leaf && kRows[i].branch == branch) return i;
    }
    return kCount;
}

// Every branch is one category or group, named before the rows that hang
// from it; categories hang from the top, groups and leaves from a branch,
// and only leaves name a form.
constexpr bool ParentsComeFirst() {
    for (std::size_t i = 0; i < kCount; ++i) {
        const Row& row = kRows[i];
        // Comparing two truths with != fails the row unless both hold or neither does: a category
        // must hang from Top, and nothing else may.
        if ((row.kind == TopicKind::Category) != (row.parent == Top)) return false;
        if ((row.kind == TopicKind::Leaf) != (row.branch == Top)) return false;
        if ((row.kind == TopicKind::Leaf) != (row.form != 0)) return false;
        // RowOf returns the first row of a branch, so a branch defined twice fails at its second
        // row.
        if (row.kind != TopicKind::Leaf && RowOf(row.branch) != i) return false;
        // A parent without a row gives kCount, which is past i as well, so one comparison catches
        // a missing parent and a late one.
        if (row.parent != Top && RowOf(row.parent) >= i) return false;
    }
    return true;
}
// Stops the build when the table breaks a rule, so the code below may use RowOf as an index
// without a test for kCount.
static_assert(ParentsComeFirst());

// Entry i comes from row i, so a place in the catalogue is a place in kRows; CMainDlg keeps its
// tree items by that place. The array is not constexpr: the initialiser of a global in another
// source file must not count on it being filled.
const std::array<Topic, kCount> kTopics = [] {
    std::array<Topic, kCount> topics{};
    for (std::size_t i = 0; i < kCount; ++i) {
        const Row& row = kRows[i];
        topics[i] = {row.kind, row.label, nullptr, row.form};
        if (row.parent != Top) topics[i].parent = &topics[RowOf(row.parent)];
    }
    return topics;
}();

}  // namespace

// The span views the static array itself, so a caller may keep pointers to its entries while the
// program runs.
std::span<const Topic> TopicCatalogue() { return kTopics; }

// The parent is matched by address, so it must be an entry of this catalogue, not a copy of one. A
// leaf is no entry's parent and gives an empty vector.
std::vector<const Topic*> TopicChildren(const Topic* parent) {
    std::vector<const Topic*> children;
    for (const Topic& topic : kTopics) {
        if (topic.parent == parent) children.push_back(&topic);
    }
    // The comparison is the tree's own; the sort is stable, so that siblings it ranks as equal
    // keep the order of the table.
    std::stable_sort(children.begin(), children.end(), [](const Topic* a, const Topic* b) {
        return AfxCompareTreeLabels(a->label, b->label) < 0;
    });
    return children;
}
