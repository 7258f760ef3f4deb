// CString: the class library's string, as this program uses it.
//
// Holds bytes (UTF-8 from the widgets), so whatever the user typed comes back
// exactly as typed, embedded NUL bytes and invalid sequences included.
// Conversion to and from Qt strings happens only at the widget boundary, byte
// for byte (platform/qt/qtstring.h).
#pragma once

#include "platform/resources/afxres.h"

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class CString {
public:
    CString() = default;
    CString(const char* text)
        : m_text(text ? text : "") {}  // NOLINT: implicit, as in the class library
    CString(std::string text) : m_text(std::move(text)) {}  // NOLINT
    CString(std::string_view text) : m_text(text) {}        // NOLINT

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    void SetString(const char* text, int length) {
        m_text.assign(text, static_cast<std::size_t>(length));
    }

    // NUL-terminated; the text itself may hold further NUL bytes.
    const char* GetString() const { return m_text.c_str(); }
    std::string_view View() const { return m_text; }
    const std::string& Str() const { return m_text; }

    // Replaces the text with string resource nID; false, and an empty
    // text, when there is none.
    bool LoadString(unsigned nID) {
        const char* text = AfxFindStringResource(nID);
        m_text = text ? text : "";
        return text != nullptr;
    }

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    friend CString operator+(CString left, const CString& right) {
        left += right;
        return left;
    }

    friend bool operator==(const CString&, const CString&) = default;
    // Byte order; written out, as not every standard library orders strings with <=>.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_text.compare(b.m_text) <=> 0;
    }

private:
    std::string m_text;
};
