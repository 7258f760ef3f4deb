/*
 * Appends JSON to one string, placing commas from a stack with one flag per open object or array.
 * Values, and keys through String, first pass BeforeValue, which adds a comma if the innermost
 * container already has a member. Key then raises m_afterKey so its value gets none.
 */
#include "web/module/json.h"

#include "platform/afxwin.h"

void CJsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasMembers.empty()) {
        if (m_hasMembers.back()) {
            m_text += ',';
        }
        m_hasMembers.back() = true;
    }
}

void CJsonWriter::Open(char bracket) {
    BeforeValue();
    m_text += bracket;
    // Pushed after BeforeValue, which must mark the enclosing container, not this one.
    m_hasMembers.push_back(false);
}

void CJsonWriter::Close(char bracket) {
    ASSERT(!m_hasMembers.empty() && !m_afterKey);
    m_hasMembers.pop_back();
    m_text += bracket;
}

void CJsonWriter::BeginObject() { Open('{'); }
void CJsonWriter::EndObject() { Close('}'); }
void CJsonWriter::BeginArray() { Open('['); }
void CJsonWriter::EndArray() { Close(']'); }

void CJsonWriter::Key(std::string_view name) {
    ASSERT(!m_afterKey);
    String(name);
    m_text += ':';
    // Set only after String, whose BeforeValue would otherwise consume the flag and omit the comma
    // before the name.
    m_afterKey = true;
}

void CJsonWriter::String(std::string_view text) {
    BeforeValue();
    static constexpr char kHex[] = "0123456789abcdef";
    m_text += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and compare below 0x20.
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (code < 0x20) {
            m_text += "\\u00";
            m_text += kHex[code >> 4];
            m_text += kHex[code & 0xF];
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}

void CJsonWriter::Number(long long value) {
    BeforeValue();
    m_text += std::to_string(value);
}

void CJsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
}

void CJsonWriter::Null() {
    BeforeValue();
    m_text += "null";
}

void CJsonWriter::Clear() {
    m_text.clear();
    m_hasMembers.clear();
    m_afterKey = false;
}
