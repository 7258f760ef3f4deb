// The form windows opened and closed again and again, every form, without
// the heap growing. (The other stress tests of the windows are in
// input_stress_test.cpp.)
#include "tests/gui/stress_support.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KALVEX_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVEX_HEAP_FROM_ASAN 1
#endif
#endif
#ifdef KALVEX_HEAP_FROM_ASAN
// The sanitizer's allocator keeps its own books (declared here: not every
// compiler ships the header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes in use on the heap (the sanitizer's allocator when it replaces
// malloc).
std::size_t HeapInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef KALVEX_HEAP_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    // glibc keeps a few freed blocks of each small size per thread for the
    // next allocation of that size (its thread cache, up to 1032 bytes), and
    // mallinfo2 counts them as in use. How many it holds depends on the
    // order of the last allocations, so it fills up over hundreds of form
    // openings. Filled to the brim before each reading, it adds the same to
    // every reading.
    std::vector<void*> blocks;
    blocks.reserve(66 * 16);
    for (std::size_t size = 8; size <= 1048; size += 16) {
        for (int i = 0; i < 16; ++i) blocks.push_back(std::malloc(size));
    }
    for (void* block : blocks) std::free(block);
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// A text typed into every input, and what the form shows for it.
struct Typed {
    QString text;
    Shown expected;
};

// One visit of a form: a calculation per typed text, each checked against
// the windowless run of the same texts.
void VisitWithCalculations(const FormInfo& info, const std::vector<Typed>& typed) {
    const INT_PTR result = RunFormWindow(info, [&](FormWindow& window) {
        const std::size_t inputs = SplitFields(info).inputs.size();
        for (const Typed& row : typed) {
            for (std::size_t i = 0; i < inputs; ++i) window.type(i, row.text);
            EXPECT_EQ(window.calculate(), row.expected)
                << "form " << info.number << ", typed \"" << row.text.toStdString() << '"';
        }
    });
    EXPECT_EQ(result, IDCANCEL) << "form " << info.number;
}

// The forms in three groups of about equal size, each opened and closed in
// a test (and so a process) of its own: the components (coils, capacitors,
// resistors), the filters and the bands.
struct FormGroup {
    const char* name;
    std::vector<std::span<const FormInfo>> families;
};

// clang-format off
const FormGroup kFormGroups[] = {
    {"Components", {CoilForms(), CapacitorForms(), ResistorForms()}},
    {"Filters", {FilterForms()}},
    {"Bands", {BandForms()}},
};
// clang-format on

void PrintTo(const FormGroup& group, std::ostream* out) { *out << group.name; }

class OpeningAndClosingEveryForm : public testing::TestWithParam<FormGroup> {};

TEST_P(OpeningAndClosingEveryForm, ManyTimesLeavesTheHeapAsItWas) {
    struct Visit {
        const FormInfo* info;
        std::vector<Typed> typed;
    };
    std::vector<Visit> visits;
    for (std::span<const FormInfo> family : GetParam().families) {
        for (const FormInfo& info : family) {
            Visit visit{&info, {}};
            for (const char* text : {"3", "0.25e1 x", ""}) {
                visit.typed.push_back(
                    {QString::fromUtf8(text), Windowless(info, EveryInput(info, text))});
            }
            visits.push_back(std::move(visit));
        }
    }
    auto visitEveryForm = [&](int timesInARow) {
        for (const Visit& visit : visits) {
            for (int i = 0; i < timesInARow; ++i) VisitWithCalculations(*visit.info, visit.typed);
        }
    };

    // Fonts, styles and pictures fill Qt's caches during the first rounds.
    for (int round = 0; round < 3; ++round) visitEveryForm(1);
    // Equal stretches of openings. A leak per opening or per calculation
    // grows the heap in every stretch; a cache that fills up late (which
    // timing on a loaded machine could make happen) grows it in one
    // stretch only.
    constexpr int kTimesInARow = 3;
    constexpr int kStretches = 3;
    const std::size_t openings = visits.size() * kTimesInARow;
    std::size_t smallestGrowth = SIZE_MAX;
    std::size_t before = HeapInUse();
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        visitEveryForm(kTimesInARow);
        const std::size_t after = HeapInUse();
        std::printf(
            "heap in use before %zu openings and %zu calculations: %zu bytes, after: %zu bytes\n",
            openings, openings * 3, before, after);
        smallestGrowth = std::min(smallestGrowth, after > before ? after - before : 0);
        before = after;
    }
    // Every heap block takes at least 16 bytes: a leak of anything per
    // opening or per calculation grows every stretch by more than this,
    // while a stretch without a leak stays within a few dozen bytes.
    constexpr std::size_t kSlackPerOpening = 8;
    EXPECT_LE(smallestGrowth, kSlackPerOpening * openings);
}

INSTANTIATE_TEST_SUITE_P(FormWindowStress, OpeningAndClosingEveryForm,
                         testing::ValuesIn(kFormGroups),
                         [](const testing::TestParamInfo<FormGroup>& group) {
                             return std::string(group.param.name);
                         });

}  // namespace
