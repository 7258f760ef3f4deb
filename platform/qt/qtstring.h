// Texts across the widget boundary, byte for byte.
//
// A CString holds bytes, UTF-8 when they come from a keyboard; a widget
// holds UTF-16. AfxQtString decodes UTF-8 as written: a byte order mark
// (leading or not, one or several), NUL, direction marks, no-break spaces and
// combining characters stay the characters they are. A byte that is no part
// of a valid UTF-8 sequence (a stray continuation byte, a truncated or
// overlong sequence, an encoded surrogate, a value above U+10FFFF) becomes
// the lone low surrogate U+DC00 + byte (U+DC80 to U+DCFF), one per byte, and
// AfxCString turns each such surrogate back into its byte. So
//
//   AfxCString(AfxQtString(text)) == text   for every CString, and
//   AfxQtString(AfxCString(text)) == text   for every QString without a lone
//                                           surrogate outside U+DC80-U+DCFF;
//
// the lone surrogates that no keyboard types and no CString gives become
// U+FFFD in AfxCString. A widget shows an escaped byte as it shows any lone
// surrogate (a replacement mark) and hands it back unchanged.
//
//   "\xEF\xBB\xBF" "5"  <->  u"\uFEFF5"       "e\xCC\x81"  <->  u"e\u0301"
//   "1\xFF" "2"         <->  u"1\xDCFF" "2"   "\xC3"       <->  u"\xDCC3"
#pragma once

#include "platform/afxstr.h"

#include <QString>

#include <string>
#include <string_view>

QString AfxQtString(std::string_view bytes);
inline QString AfxQtString(const CString& text) { return AfxQtString(text.View()); }
inline QString AfxQtString(const std::string& text) { return AfxQtString(std::string_view(text)); }
inline QString AfxQtString(const char* text) { return AfxQtString(std::string_view(text)); }

CString AfxCString(const QString& text);
