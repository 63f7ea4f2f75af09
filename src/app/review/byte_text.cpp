/*
 * Walks byte strings by hand to make them fit for a terminal, for UTF-8 storage or for base64. One
 * reader of UTF-8 sequences serves both the escaping and the validity check, so the two agree on
 * what a well-formed character is, and both step forward by the length it returns. The functions
 * share no state and build their results in new strings.
 */
#include "app/review/byte_text.h"

#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does: the
// second byte's range rules out overlong forms, surrogates and code points above U+10FFFF.
size_t Utf8SequenceAt(std::string_view bytes, size_t at) {
  // `at` must lie inside the text, as both callers' loops ensure; there is no check for an empty
  // rest.
  auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    // The bounds narrow only the second byte: E0 9F would spell a code point below U+0800, which
    // fits in two bytes, and ED A0 would begin a surrogate.
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text gives 0 here, before the bytes it lacks are read.
  if (bytes.size() - at < length) return 0;
  auto second = static_cast<unsigned char>(bytes[at + 1]);
  if (second < low || second > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    auto next = static_cast<unsigned char>(bytes[at + k]);
    if (next < 0x80 || next > 0xbf) return 0;
  }
  return length;
}

void AppendEscape(std::string& safe, unsigned char byte) {
  // Room for the backslash, the x, two digits and the terminating null.
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", byte);
  safe += escape;
}

}  // namespace

std::string TerminalSafe(std::string_view bytes) {
  std::string safe;
  safe.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\\') {
      safe += "\\\\";
      ++i;
    } else if (byte < 0x20 || byte == 0x7f) {
      AppendEscape(safe, byte);
      ++i;
    } else if (byte < 0x80) {
      safe.push_back(bytes[i++]);
    } else if (size_t length = Utf8SequenceAt(bytes, i); length == 0) {
      // A byte of no character: an 8-bit terminal takes 0x80 to 0x9F as controls.
      if (byte <= 0x9f)
        AppendEscape(safe, byte);
      else
        safe.push_back(bytes[i]);
      ++i;
    } else if (byte == 0xc2 && static_cast<unsigned char>(bytes[i + 1]) <= 0x9f) {
      // The byte after C2 is known to exist, since the sequence was found well-formed. Both bytes
      // are escaped, so U+009B comes out as \xC2\x9B.
      AppendEscape(safe, byte);  // U+0080 to U+009F
      AppendEscape(safe, static_cast<unsigned char>(bytes[i + 1]));
      i += 2;
    } else {
      safe.append(bytes.substr(i, length));
      i += length;
    }
  }
  return safe;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text.push_back(c);
    } else {
      // The lead byte takes the top two bits and the second byte the low six: E9 becomes C3 A9.
      text.push_back(static_cast<char>(0xc0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3f)));
    }
  }
  return text;
}

std::string Base64(std::string_view bytes) {
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  encoded.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16 |
                     static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
    // Takes six bits at a time from the top: 4D 61 6E gives the indexes 19, 22, 5 and 46, "TWFu".
    for (int shift = 18; shift >= 0; shift -= 6)
      encoded.push_back(kAlphabet[(group >> shift) & 63]);
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes left over are placed as if zeros followed, and '=' stands for the digits
    // that carry none of their bits: 4D alone gives "TQ==", 4D 61 gives "TWE=".
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    encoded.push_back(kAlphabet[(group >> 18) & 63]);
    encoded.push_back(kAlphabet[(group >> 12) & 63]);
    encoded.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    encoded.push_back('=');
  }
  return encoded;
}
