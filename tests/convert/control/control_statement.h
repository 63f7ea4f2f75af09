// Runs the control converters on a statement held in the ArgumentStack as the collector leaves it,
// without the reader and the collector.
#pragma once

#include <string_view>

#include "convert/file_state.h"
#include "support/parsed_statement.h"

namespace control_test {

constexpr unsigned char kInt = 1;
constexpr unsigned char kOmit = kKindOptional;

// One run (the option slots live across statements) and the file being converted.
struct ControlStatement {
  ConverterState run;
  Writer out;
  FileState file{run, {}, out};
  int count = 0;  // the collector's count: the number of arguments filled

  // Fills the statement "KEYWORD a1, a2, ..." as ParsedStatement reads it (an empty argument
  // is an omitted one, an integer text also gives the integer values); the slots after the last
  // argument are marked as not read, as for a statement that ends early.
  void Fill(std::string_view statement) {
    ParsedStatement parsed(statement);
    file.args = parsed.file.args;
    for (count = 0; count + 1 < kArgumentRecordCapacity &&
                    file.args.records[count + 1].status == kRecordArgument;
         ++count) {
      ArgumentRecord& record = file.args.records[count + 1];
      record.int_value2 = record.int_value;
    }
    for (int i = count; i < kArgumentKindCapacity; ++i) file.args.kinds[i] = kKindOptional;
    out.buffer.clear();
  }
};

}  // namespace control_test
