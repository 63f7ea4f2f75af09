/*
 * Writes LEADER and WITNESS as LEADERWIT behind a commented copy of the old statement. Both
 * converters take the leading arguments first, so that the attribute calls find the rest of the
 * stack.
 */
#include "convert/geometry/leader_witness.h"

#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

constexpr char kLeaderAdvice[] = "LEADER became LEADERWIT: check the converted LEADERWIT";
constexpr char kWitnessAdvice[] = "WITNESS became LEADERWIT: check the converted LEADERWIT";

void ConvertLeader(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<6>(args);
  WriteOriginalCommandLine(out, kLeaderAdvice);
  // The comma after the keyword in the copy is deliberate: users' converted files have it.
  Write<"// %s, %s, %s, %s, %s, %s, %s">(out, s.text[0], s.text[1], s.text[2], s.text[3], s.text[4],
                                         s.text[5], s.text[6]);
  // The echo completes the commented copy with the attributes, so it must come before the new
  // statement is begun.
  EchoAttributeTail(out, args);
  Write<"LEADERWIT %s, %s, %s, %s, %s, %s">(out, s.text[1], s.text[2], s.text[3], s.text[4],
                                            s.text[5], s.text[6]);
  // kShown fits here because the echo has already put the old attributes into the copy.
  WriteAttributeTail(out, args, AttributeCopy::kShown);
}

void ConvertWitness(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<4>(args);
  WriteOriginalCommandLine(out, kWitnessAdvice);
  // This copy has no comma after the keyword, unlike LEADER's.
  Write<"// %s %s, %s, %s, %s">(out, s.text[0], s.text[1], s.text[2], s.text[3], s.text[4]);
  EchoAttributeTail(out, args);
  Write<"LEADERWIT %s, %s, %s, %s">(out, s.text[1], s.text[2], s.text[3], s.text[4]);
  WriteAttributeTail(out, args, AttributeCopy::kShown);
}

}  // namespace

void ConvertLeaderOrWitness(Writer& out, ArgumentStack& args, bool leader) {
  if (leader) {
    ConvertLeader(out, args);
  } else {
    ConvertWitness(out, args);
  }
}
