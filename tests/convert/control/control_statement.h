// Runs the control converters on a statement held in the ArgumentStack as the collector leaves it,
// without the reader and the collector.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/file_state.h"
#include "support/fake_statement.h"

namespace control_test {

constexpr unsigned char kText = 0;
constexpr unsigned char kInt = 1;
constexpr unsigned char kInt2 = 2;
constexpr unsigned char kShort = 3;
constexpr unsigned char kReal = 4;
constexpr unsigned char kWord = 5;
constexpr unsigned char kName = 6;
constexpr unsigned char kVariable = 7;
constexpr unsigned char kItem = 8;
constexpr unsigned char kOmit = kKindOptional;

// One run (the option slots live across statements) and the file being converted.
struct ControlStatement {
  RunState run;
  Writer out;
  FileState file{run, out};

  // Fills the statement; the slots after the arguments listed are marked as not read, as for a
  // statement that ends before them.
  void Fill(std::string_view keyword, std::initializer_list<FakeArgument> arguments) {
    FakeStatement(file.args, keyword, arguments);
    for (size_t i = arguments.size(); i < file.args.kinds.size(); ++i)
      file.args.kinds[i] = kKindOptional;
    out.buffer.clear();
  }
};

}  // namespace control_test
