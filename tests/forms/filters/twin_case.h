// One row of a twin table: a highpass form and its lowpass twin, the texts
// typed into both, and the texts both must show. The twins share their
// formula, so every row holds for both forms; neither form ever warns.
#pragma once

#include "tests/forms/form_test_support.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct Twins {
    unsigned highpass;
    unsigned lowpass;
};

struct TwinCase {
    const char* name;
    Twins forms;
    std::initializer_list<std::pair<std::string_view, std::string_view>> inputs;
    std::map<std::string, std::string> outputs;
};

inline void ExpectTwinCase(const TwinCase& row) {
    for (unsigned form : {row.forms.highpass, row.forms.lowpass}) {
        SCOPED_TRACE(std::string(row.name) + ", form " + std::to_string(form));
        const FormRun run = RunForm(form, row.inputs);
        EXPECT_EQ(run.outputs, row.outputs);
        EXPECT_TRUE(run.warnings.empty());
    }
}
