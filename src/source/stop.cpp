#include "source/stop.h"

#include <array>

namespace {

// clang-format off
// Indexed by DeclarationFault.
constexpr std::array<const char*, 8> kDeclarationFaults = {
    "a declarator is followed by other text",
    "a name or dimension is malformed",
    "a dimension could not be evaluated",
    "the variable was declared with another type",
    "the symbol table refused the definition",
    "an ARRAY needs dimensions and cannot be a SLIST",
    "the initial values are not enclosed in { }",
    "only #LINE may stand inside initial values",
};
// clang-format on
static_assert(static_cast<size_t>(DeclarationFault::kDirectiveInValues) + 1 ==
              kDeclarationFaults.size());

}  // namespace

std::string StopReason(const Stop& stop) {
  switch (stop.cause) {
    case StopCause::kLabelTwice:
      return std::string("the label ") + stop.label.data() + " is defined twice";
    case StopCause::kLabelTableFull:
      return "the table of labels is full";
    case StopCause::kOnWithoutGoto:
      return "an ON statement without GOTO";
    case StopCause::kDeclaration:
      return std::string("a declaration could not be read: ") +
             kDeclarationFaults[static_cast<size_t>(stop.fault)];
    case StopCause::kInterrupted:
      return "the conversion was interrupted";
    case StopCause::kEndMark:
      return "an end-of-file mark (byte 26) stands before the end of the file";
    case StopCause::kNone:
      break;
  }
  return "";
}
