// Byte strings from macros and paths made fit to show or to store: escapes for a terminal, the
// check that a text is UTF-8, its Latin-1 reading and its base64 form.
#pragma once

#include <string>
#include <string_view>

// The text with each control byte (below 0x20, and 0x7f) written as "\xHH", so that a path
// cannot move the cursor, clear the screen or end a line of a listing.
std::string TerminalSafe(std::string_view bytes);

// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each byte read as the Latin-1 character of its value, encoded in UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// The bytes in base64 (the standard alphabet, padded with '=').
std::string Base64(std::string_view bytes);
