#include "convert/control/input_command.h"

#include <gtest/gtest.h>

#include "convert/control/control.h"
#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

// INPUT with the prompt value `prompt` (the record's text copy) and the variables listed.
std::string ConvertInput(const char* prompt, std::initializer_list<FakeArgument> variables) {
  ControlStatement s;
  s.Fill("INPUT");
  ArgumentStack& args = s.file.args;
  args.records[1].status = kRecordArgument;
  args.records[1].text_copy = prompt;
  int i = 2;
  for (const FakeArgument& v : variables) {
    std::snprintf(args.records[i].text.data(), args.records[i].text.size(), "%.*s",
                  int(v.text.size()), v.text.data());
    args.records[i++].status = kRecordArgument;
  }
  EXPECT_EQ(ConvertControlCommand(s.file, 421, int(variables.size()) + 1), 0);
  return s.out.buffer;
}

TEST(Input, OneVariableForEachAssigningConversion) {
  struct Case {
    const char* prompt;
    std::initializer_list<FakeArgument> variables;
    std::string_view expected;
  };
  const Case cases[] = {
      {"n=%d", {{"n"}}, "INPUT \"n=%d\", n\n"},
      {"Go on", {{"n"}}, "INPUT \"Go on\"\n"},
      {"%d %d", {{"n"}}, "INPUT \"%d %d\", n\n"},
      {"%s and %c", {{"s"}, {"c"}}, "INPUT \"%s and %c\", s, c\n"},
      {"100%% %*d %5ld %[a-z] %hx %G",
       {{"a"}, {"b"}, {"c"}, {"d"}},
       "INPUT \"100%% %*d %5ld %[a-z] %hx %G\", a, b, c, d\n"},
      {"%q %[abc", {{"a"}}, "INPUT \"%q %[abc\"\n"},
      {nullptr, {}, "INPUT \"\"\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertInput(c.prompt, c.variables), c.expected);
}

TEST(Input, PromptIsWrittenAsALiteralThatParses) {
  EXPECT_EQ(ConvertInput("a\nb\rc\td\"e\\f\001g\177h", {}),
            "INPUT \"a\\nb\\rc\\td\\\"e\\\\f\\001g\\177h\"\n");
}

TEST(Input, PromptIsCutAt1300Characters) {
  std::string prompt(1300, 'a');
  prompt += "%d";
  EXPECT_EQ(ConvertInput(prompt.c_str(), {{"n"}}), "INPUT \"" + std::string(1300, 'a') + "\"\n");
}

}  // namespace
