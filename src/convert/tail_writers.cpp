#include "convert/tail_writers.h"

#include <array>
#include <cstdint>

#include "base/writer.h"
#include "convert/int_argument.h"
#include "convert/losses.h"
#include "convert/places.h"

namespace {

constexpr int kAttributeCount = 8;
constexpr int kPolylineCount = 6;
constexpr int kTextCount = 15;

constexpr const char* kPolylineEnd = ", 1";

// The text style keywords of the new dialect, by style number.
constexpr std::array<const char*, 7> kStyleKeywords = {
    ", DEFAULT",       ", Bold",    ", Slant",     ", Boldboxfill",
    ", Boldslantfill", ", Boldbox", ", Boldslant",
};
constexpr int32_t kLowestFont = -16;  // fonts outside kLowestFont..kHighestFont count as 0
constexpr int32_t kHighestFont = 6;

template <std::size_t N>
using Texts = std::array<const char*, N>;

// Position (1-based) of the last non-empty text, 0 when all are empty.
template <std::size_t N>
std::size_t LastNonEmpty(const Texts<N>& texts) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (texts[i][0] != '\0') last = i + 1;
  }
  return last;
}

// Writes texts[first..N-1], each in its place as long as a non-empty text is still to come.
template <std::size_t N>
void WriteUpToLast(Writer& out, const Texts<N>& texts, std::size_t first) {
  std::size_t last = LastNonEmpty(texts);
  for (std::size_t i = first; i < last; ++i) Write<kArgumentPlace>(out, texts[i]);
}

}  // namespace

const char* TextStyleKeyword(int32_t font) {
  if (font < kLowestFont || font > kHighestFont) font = 0;
  if (font < 0) return "";
  if (font == 0) return kStyleKeywords[0];
  return kStyleKeywords[font <= 2 ? 1 : 2];
}

void WriteAttributeTail(Writer& out, ArgumentStack& args, AttributeCopy copy) {
  Texts<kAttributeCount> texts = TakeTexts<kAttributeCount>(args);
  if (copy == AttributeCopy::kNone) MarkFirstAttribute(out, args, texts[0]);
  WriteText(out, kZeroPlace);
  WriteUpToLast(out, texts, 1);
  WriteText(out, kLineEnd);
}

void EchoAttributeTail(Writer& out, ArgumentStack& args) {
  int start = args.cursor;
  Texts<kAttributeCount> texts = TakeTexts<kAttributeCount>(args);
  WriteUpToLast(out, texts, 0);
  WriteText(out, kLineEnd);
  args.cursor = start;
}

void WritePolylineTail(Writer& out, ArgumentStack& args, int32_t fill) {
  Texts<kPolylineCount> texts = TakeTexts<kPolylineCount>(args);
  MarkFirstAttribute(out, args, texts[0]);
  WriteText(out, kZeroPlace);
  Write<kArgumentPlace>(out, texts[1]);
  Write<kIntegerPlace>(out, fill);
  for (std::size_t i = 2; i < kPolylineCount; ++i) Write<kArgumentPlace>(out, texts[i]);
  WriteText(out, kPolylineEnd);
  WriteText(out, kLineEnd);
}

void EchoTextTail(Writer& out, ArgumentStack& args) {
  int start = args.cursor;
  for (const char* text : TakeTexts<kTextCount>(args)) {
    if (text[0] != '\0') Write<kArgumentPlace>(out, text);
  }
  WriteText(out, kLineEnd);
  args.cursor = start;
}

void WriteTextTail(Writer& out, ArgumentStack& args, ArgKind kind) {
  Texts<kTextCount> texts = TakeTexts<kTextCount>(args);
  // The font number is read from the record after the fifteenth, which lies past the last
  // argument of every statement that has a text tail: they all get the style of font 0. Its
  // bounds are the style keyword's.
  const char* style = TextStyleKeyword(TakeIntArgument(args, kind, INT32_MIN, INT32_MAX));
  if (texts[3][0] != '\0') {
    Write<kArgumentPlace>(out, texts[3]);
  } else {
    WriteText(out, kZeroPlace);
  }
  for (std::size_t i : {0, 1, 2, 4, 5}) Write<kArgumentPlace>(out, texts[i]);
  WriteText(out, style);
  for (std::size_t i = 7; i < kTextCount; ++i) Write<kArgumentPlace>(out, texts[i]);
  WriteText(out, kLineEnd);
}
