// A file state holding one statement written as it would stand in a source ("KEYWORD a1, a2"),
// for converter tests that should not depend on the reader and the collector.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "convert/file_state.h"
#include "support/fake_statement.h"

// A file state whose ArgumentStack holds one statement: "KEYWORD a1, a2, ..." with the arguments
// split at commas and trimmed of blanks. An empty argument is an omitted one (kind 0x10), and an
// integer text also gives the argument's integer value.
struct ParsedStatement {
  ConverterState run;
  Writer out;
  FileState file{run, {}, out};

  explicit ParsedStatement(std::string_view statement) {
    size_t blank = statement.find(' ');
    FakeStatement(file.args, statement.substr(0, blank), {});
    if (blank == std::string_view::npos) return;
    std::string_view rest = statement.substr(blank + 1);
    for (int i = 1; i < kArgumentRecordCapacity - 1; ++i) {
      size_t comma = rest.find(',');
      Fill(i, Trim(rest.substr(0, comma)));
      if (comma == std::string_view::npos) return;
      rest = rest.substr(comma + 1);
    }
  }

  static std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
  }

  void Fill(int i, std::string_view text) {
    ArgumentRecord& record = file.args.records[i];
    std::snprintf(record.text.data(), record.text.size(), "%.*s", static_cast<int>(text.size()),
                  text.data());
    record.status = kRecordArgument;
    std::from_chars(text.data(), text.data() + text.size(), record.int_value);
    file.args.kinds[i - 1] = text.empty() ? kKindOptional | 4 : 4;
  }
};
