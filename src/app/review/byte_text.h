// Byte strings from macros and paths made fit to show or to store: escapes for a terminal, the
// check that a text is UTF-8, its Latin-1 reading and its base64 form.
#pragma once

#include <string>
#include <string_view>

// The text with each control written as "\xHH" and each backslash as "\\", so that a path or a
// macro's text cannot move the cursor, clear the screen, end a line or forge an escape: the bytes
// below 0x20 and 0x7f, the C1 controls in their UTF-8 form (C2 80 to C2 9F, both bytes escaped),
// and any byte 0x80 to 0x9F that is not part of well-formed UTF-8. Other bytes stay as they are.
std::string TerminalSafe(std::string_view bytes);

// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each byte read as the Latin-1 character of its value, encoded in UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// The bytes in base64 (the standard alphabet, padded with '=').
std::string Base64(std::string_view bytes);
