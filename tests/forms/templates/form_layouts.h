// Every form template as the layout tables of each form family give them,
// written out by hand from those tables, independently of the templates in
// res/dialogs: the test holds the two against each other. Ids and picture
// numbers are written as the numbers the tables give, not as resource names.
#pragma once

#include <string>
#include <vector>

struct Rect {
    int x, y, cx, cy;
};

// A length or place that a table gives as a range ("94 or 95 wide"), or
// exactly; a table that says nothing allows any value.
struct Extent {
    int least, most;
};
constexpr Extent Exactly(int value) { return {value, value}; }
constexpr Extent Between(int least, int most) { return {least, most}; }
inline constexpr Extent kAny = {0, 1000};

struct LayoutField {
    std::string label;
    int id;
    int labelX, labelY;
    Extent labelWidth, labelHeight;
    Rect field;  // the edit of an input, the result text of an output
};

struct LayoutPicture {
    int image;
    Rect frame;
};

struct LayoutNote {
    std::string text;
    Rect frame;
};

struct FormLayout {
    unsigned form;
    std::string title;
    int width, height;
    Rect input, output, overview;      // the three group boxes
    std::vector<LayoutField> inputs;   // top to bottom
    std::vector<LayoutField> outputs;  // top to bottom
    std::vector<LayoutPicture> pictures;
    std::vector<LayoutNote> notes;
    std::vector<int> tabOrder;  // control ids; "Calculate" is 1022, "Close" 2
    Rect calculate, close;
    bool labelsCentred;  // the family's labels are vertically centred
};

inline constexpr int kCalculate = 1022;
inline constexpr int kClose = 2;

// Every form, in form-number order.
const std::vector<FormLayout>& FormLayouts();
