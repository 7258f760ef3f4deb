// Field texts as numbers: the number library (numbers.h) on the CString a
// field holds. NumberToText's text becomes a field's CString as it is
// assigned, m_strResult = NumberToText(result), or, without a string made
// and freed on the way (the field keeps its room from one calculation to
// the next), as SetNumberText(m_strResult, result) writes it.
#pragma once

#include "numbers/numbers.h"
#include "platform/afxstr.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

inline double TextToNumber(const CString& text) { return TextToNumber(text.View()); }
// A NUL-terminated text and a std::string, which would otherwise match both
// the CString and the std::string_view overload.
inline double TextToNumber(const char* text) { return TextToNumber(std::string_view(text)); }
inline double TextToNumber(const std::string& text) { return TextToNumber(std::string_view(text)); }

// While a record lives on a thread, SetNumberText on that thread also gives
// it the value written into each of its fields, before that became text:
// whoever runs a form without a window can hand on the very doubles the
// form computed. Records nest like the stack frames that own them; the
// innermost one hears.
class CResultValueRecord {
public:
    // values[i] becomes the value last written into *fields[i]; a field the
    // calculation does not write keeps its value.
    CResultValueRecord(std::span<CString* const> fields, std::span<double> values)
        : m_fields(fields), m_values(values), m_pOuter(s_innermost) {
        s_innermost = this;
    }
    ~CResultValueRecord() { s_innermost = m_pOuter; }
    CResultValueRecord(const CResultValueRecord&) = delete;
    CResultValueRecord& operator=(const CResultValueRecord&) = delete;

    static void Written(const CString& field, double value) {
        if (CResultValueRecord* record = s_innermost) record->Note(field, value);
    }

private:
    void Note(const CString& field, double value) {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i] == &field) m_values[i] = value;
        }
    }

    std::span<CString* const> m_fields;
    std::span<double> m_values;
    CResultValueRecord* m_pOuter;
    static constinit thread_local CResultValueRecord* s_innermost;
};

inline void SetNumberText(CString& field, double value, int digits = 15) {
    CResultValueRecord::Written(field, value);
    char text[kNumberTextMaxLength];
    field.SetString(text, static_cast<int>(NumberToText(value, digits, text) - text));
}
