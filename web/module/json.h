// A JSON text written piece by piece, for the answers the page reads.
//
// Strings are UTF-8 and go out byte for byte; only the quote, the backslash
// and the control characters are escaped. Commas come by themselves:
//   writer.BeginObject(); writer.Key("id"); writer.Number(179);
//   writer.Key("caption"); writer.String("Calculate L - C bandfilter");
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

    const std::string& Text() const { return m_text; }
    void Clear();

private:
    void BeforeValue();

    std::string m_text;
    std::vector<bool> m_hasMembers;  // per open object or array
    bool m_afterKey = false;
};
