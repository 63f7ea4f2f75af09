// Fills the ArgumentStack as the collector leaves it after a statement, for converter tests that
// should not depend on reading source text.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "source/arguments.h"

struct FakeArgument {
  std::string_view text;   // as the record holds it ("" for an omitted argument)
  unsigned char kind = 4;  // class, with kKindOptional when omitted
  int int_value = 0;       // classes 1 and 2
};

// Record 0 holds `keyword`, records 1.. the arguments, then the end record; the cursor is on
// record 0 and the kind cursor on the first kind byte.
inline void FakeStatement(ArgumentStack& args, std::string_view keyword,
                          std::initializer_list<FakeArgument> arguments) {
  ResetArguments(args);
  auto fill = [](ArgumentRecord& record, std::string_view text) {
    size_t n = text.size() < record.text.size() - 1 ? text.size() : record.text.size() - 1;
    std::memcpy(record.text.data(), text.data(), n);
    record.text[n] = '\0';
  };
  fill(args.records[0], keyword);
  int i = 1;
  for (const FakeArgument& a : arguments) {
    ArgumentRecord& record = args.records[i];
    fill(record, a.text);
    record.status = kRecordArgument;
    record.int_value = a.int_value;
    record.int_value2 = a.int_value;
    args.kinds[i - 1] = a.kind;
    ++i;
  }
}
