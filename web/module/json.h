// A JSON text written piece by piece, for the answers the page reads.
//
// Strings are UTF-8 and go out byte for byte; only the quote, the backslash
// and the control characters are escaped. Commas come by themselves:
//   writer.BeginObject(); writer.Number("id", 179);
//   writer.String("caption", "Calculate L - C bandfilter");
//   writer.EndObject();   ->  {"id":179,"caption":"Calculate L - C bandfilter"}
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of an object.
    void Key(std::string_view name);
    void String(std::string_view text);
    void Number(long long value);
    void Bool(bool value);
    void Null();
    // A member of an object: its name, then its value.
    void String(std::string_view name, std::string_view text) {
        Key(name);
        String(text);
    }
    void Number(std::string_view name, long long value) {
        Key(name);
        Number(value);
    }
    void Bool(std::string_view name, bool value) {
        Key(name);
        Bool(value);
    }

    const std::string& Text() const { return m_text; }
    void Clear();

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string m_text;
    std::vector<bool> m_hasMembers;  // per open object or array
    bool m_afterKey = false;
};
