#include "convert/control/control.h"

#include <gtest/gtest.h>

#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

struct Case {
  int code;
  std::string_view keyword;
  std::initializer_list<FakeArgument> arguments;
  std::string_view expected;
};

// Converts each case with the collector's count (the number of arguments listed).
void ExpectConversions(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ControlStatement s;
    s.Fill(c.keyword, c.arguments);
    EXPECT_EQ(ConvertControlCommand(s.file, c.code, int(c.arguments.size())), 0);
    EXPECT_EQ(s.out.buffer, c.expected) << c.keyword;
  }
}

TEST(ControlCommand, PassedThroughWithTheirArguments) {
  ExpectConversions({
      {400, "WAIT", {{"2.5", kShort}}, "WAIT 2.5\n"},
      {402, "EXIT", {}, "EXIT \n"},
      {403, "abort", {}, "abort \n"},
      {407, "CLOSE", {{"f", kWord}}, "CLOSE f\n"},
      {411, "GETENTM", {{"1", kInt, 1}, {"e", kVariable}}, "GETENTM 1, e\n"},
      {418, "GETPOS", {{"\"Where\"", kText}, {"1", kInt, 1}}, "GETPOS \"Where\", 1\n"},
      {429, "GETGROUP", {{"5", kInt, 5}}, "GETGROUP 5\n"},
      {430, "CLEARSEL", {{"", kInt | kOmit}}, "CLEARSEL \n"},
      {451, "CDEOPEN", {{"\"lib\"", kText}}, "CDEOPEN \"lib\"\n"},
      {452, "CDECLOSE", {{"\"lib\"", kText}}, "CDECLOSE \"lib\"\n"},
      {446, "DELCOP", {{"1", kInt2, 1}, {"2", kInt, 2}, {"3", kInt, 3}}, "DELCOP 1\n"},
      // GETLWIDTH ends its own line, so an empty line follows.
      {435,
       "GETLWIDTH",
       {{"\"w\"", kText}, {"v", kVariable}, {"1", kInt, 1}},
       "GETLWIDTH \"w\", v, 1\n\n"},
  });
}

TEST(ControlCommand, ProgramControlForms) {
  ExpectConversions({
      {401,
       "EXEC",
       {{"1", kInt, 1}, {"\"prog\"", kText}},
       "// Original TVSL command: \n// EXEC 1, \"prog\"\nEXEC \"prog\"\n"},
      {404, "DELENT", {{"-1", kInt2, -1}}, "DELENT -1\n"},
      {404, "DELENT", {{"5", kInt2, 5}}, "DELENT\n"},
      {404, "DELENT", {{"", kInt2 | kOmit}}, "DELENT\n"},
      {405, "GETKEY", {{"k", kInt, 0}}, "GETKEY k \n"},
      {405, "GETKEY", {{"", kInt | kOmit}}, "GETKEY  \n"},
      {406, "CODE", {{"\"anything\"", kText}}, ""},
      {408, "CLEAR", {{"a", kVariable}, {"b", kVariable}, {"c", kVariable}}, "CLEAR a, b, c\n"},
      {408, "CLEAR", {}, "CLEAR \n"},
      {437, "CLEARHST", {{"", kInt | kOmit}}, "// CLEARHST\n"},
      {437, "CLEARHST", {{"1", kInt, 1}}, "// CLEARHST 1\n"},
  });
}

TEST(ControlCommand, DeleteAllReadsTheSecondIntegerField) {
  ControlStatement s;
  s.Fill("DELENT", {{"-1", kInt2}});
  s.file.args.records[1].int_value = 0;
  s.file.args.records[1].int_value2 = -1;
  ConvertControlCommand(s.file, 404, 1);
  EXPECT_EQ(s.out.buffer, "DELENT -1\n");
}

TEST(ControlCommand, ItemListsKeepTheirFirstArgument) {
  ExpectConversions({
      {423, "PRINT", {{"\"%d %d\"", kText}, {"x", kItem}, {"y", kItem}}, "PRINT \"%d %d\", x, y\n"},
      {424, "PROMPT", {{"\"Go\"", kText}}, "PROMPT \"Go\"\n"},
      {422, "PAUSE", {{"", kText | kOmit}}, "PAUSE \n"},
      {422, "PAUSE", {{"", kText | kOmit}, {"x", kItem}}, "PAUSE , x\n"},
      {428, "SPRINT", {{"s", kVariable}, {"\"%d\"", kText}, {"n", kItem}}, "SPRINT s, \"%d\", n\n"},
  });
}

TEST(ControlCommand, FileAndDeviceForms) {
  ExpectConversions({
      {425, "READ", {{"f", kWord}, {"3", kInt, 3}, {"x", kVariable}}, "// READ, f, 3\n"},
      {426,
       "WRITE",
       {{"f", kWord}, {"3", kInt, 3}, {"x", kVariable}, {"y", kVariable}},
       "WRITE f, 3, x, y\n"},
      {426, "WRITE", {{"f", kWord}, {"3", kInt, 3}}, "WRITE f, 3\n"},
      {433,
       "READDEV",
       {{"a", kVariable}, {"b", kVariable}, {"c", kVariable}, {"d", kVariable}},
       "// READDEV a, b, c, d, , , \n"},
      {433,
       "READDEV",
       {{"a", kVariable},
        {"b", kVariable},
        {"c", kVariable},
        {"d", kVariable},
        {"e", kVariable},
        {"", kVariable | kOmit},
        {"g", kVariable},
        {"1", kInt, 1}},
       "// READDEV a, b, c, d, e, , g, 1\n"},
  });
}

TEST(ControlCommand, GetFormsWriteOnlyTheGivenArguments) {
  ExpectConversions({
      {409, "GETALL", {{"a", kVariable}, {"", kInt | kOmit}}, "GETALL a\n"},
      {409, "GETALL", {{"a", kVariable}, {"3", kInt, 3}}, "GETALL a, 3\n"},
      // An empty argument between commas keeps the later ones in their places.
      {410,
       "GETENT",
       {{"\"Pick\"", kText}, {"e", kVariable}, {"", kVariable | kOmit}, {"x", kVariable}},
       "GETENT \"Pick\", e, x\n"},
      {412,
       "GETENTXY",
       {{"1", kReal},
        {"2", kReal},
        {"e", kVariable},
        {"3", kInt, 3},
        {"", kVariable | kOmit},
        {"v", kVariable}},
       "GETENTXY 1, 2 e, 3, v\n"},
      {416, "GETNEXT", {{"e", kVariable}, {"", kInt | kOmit}, {"v", kVariable}}, "GETNEXT e, v\n"},
      {438,
       "GETENTID",
       {{"7", kInt2, 7}, {"e", kVariable}, {"", kVariable | kOmit}, {"f", kVariable}},
       "GETENTID 7, e, f\n"},
  });
}

TEST(ControlCommand, GetFormsWithAChangedShape) {
  ExpectConversions({
      {417,
       "GETPLANE",
       {{"p", kText}, {"1", kInt, 1}, {"v", kVariable}},
       "// GETPLANE p, 1, v\nGETPLANE p, v\n"},
      {417,
       "GETPLANE",
       {{"\"p\"", kText}, {"1", kInt, 1}},
       "// GETPLANE \"p\", 1\nGETPLANE \"p\"\n"},
      {432, "GETCOLOR", {{"\"c\"", kText}, {"v", kVariable}}, "// GETCOLOR \"c\", v, \n"},
      {436,
       "GetLType",
       {{"\"t\"", kText}, {"v", kVariable}, {"1", kInt, 1}},
       "// GetLType \"t\", v, 1\nGETLSTYLE \"t\", v, 1\n\n"},
      {420,
       "GETVIEW",
       {{"2+1", kInt, 3}, {"m", kVariable}},
       "// CONVERSION TIP ///////////////////////////////////////////////////\n"
       "// Views have changed significantly in the new version.  They have\n"
       "// broken down into two distinct objects, CPlane and DispView.  Each\n"
       "// of these has it's own function for retreiving it's matrix data\n"
       "// The two calls are GETCPLANE and GETDISPVIEW respectively.  Please\n"
       "// refer to the TVSL help file for information about these to\n"
       "// determine which call is appropriate for this situation.\n"
       "// Original TVSL command: \n"
       "// GETVIEW 3, m\n"},
  });
}

TEST(ControlCommand, PromptedGetsWriteTheirOptionsAsOneString) {
  ExpectConversions({
      {414,
       "GETINT",
       {{"\"Count\"", kText},
        {"1", kInt2, 1},
        {"n", kVariable},
        {"\"One\"", kText},
        {"\"Two\"", kText}},
       "// Original TVSL command: \n// GETINT \"Count\", 1, n,\"One\",\"Two\"\n"
       "GETINT \"Count\", 1, n, \"One|Two\"\n\n"},
      {419,
       "GETSTR",
       {{"\"Name\"", kText}, {"\"x\"", kText}, {"s", kVariable}, {"\"a\"", kText}},
       "// GETSTR \"Name\", \"x\", , s,\"a\"\nGETSTR \"Name\", \"x\", , s, \"a\"\n"},
      {413,
       "GETFLT",
       {{"\"V\"", kText},
        {"1.5", kReal},
        {"x", kVariable},
        {"\"a\"", kText},
        {"\"b\"", kText},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"2", kInt, 2}},
       "// Original TVSL command: \n// GETFLT \"V\", 1.5, x,\"a\",\"b\",,,,,,,, 2\n"
       "GETDBL \"V\", 1.5, x, \"a|b\"\n"},
      // A trailing integer of 0 is left out of the copy, and GETINT drops it always.
      {413,
       "GETFLT",
       {{"\"V\"", kText},
        {"1.5", kReal},
        {"x", kVariable},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"", kText | kOmit},
        {"0", kInt, 0}},
       "// Original TVSL command: \n// GETFLT \"V\", 1.5, x,,,,,,,,,\nGETDBL \"V\", 1.5, x\n"},
      {415,
       "GETMENU",
       {{"\"Pick\"", kText}, {"\"Line\"", kText}, {"\"Arc\"", kText}},
       "REM GETMENU \"Pick\",\"Line\",\"Arc\"\nGETMENU \"Pick\", \"Line|Arc\"\n\n"},
  });
}

TEST(ControlCommand, UnimplementedCommandsWarn) {
  ExpectConversions({
      {431,
       "GETENV",
       {{"p", kWord}, {"v", kVariable}},
       "// WARNING: GETENV has NOT been implemented\n"},
      {439,
       "bread",
       {{"1", kInt, 1}, {"f", kWord}, {"v", kVariable}},
       "// WARNING: bread has NOT been implemented\n"},
      {454,
       "SETSTRSZ",
       {{"s", kVariable}, {"5", kInt, 5}},
       "// WARNING: SETSTRSZ has NOT been implemented\n"},
      {441,
       "ADDCOP",
       {{"1", kInt, 1}, {"2", kInt, 2}},
       "// WARNING: ADDCOP has NOT been implemented// ADDCOP 1 2\n"},
      {442,
       "ADDCTYPE",
       {{"\"t\"", kText}, {"v", kVariable}},
       "// WARNING: ADDCTYPE has NOT been implemented// ADDCTYPE \"t\", v\n"},
      {450,
       "INQTCODE",
       {{"\"t\"", kText}, {"v", kVariable}},
       "// WARNING: INQTCODE has NOT been implemented// INQTCODE \"t\", v\n"},
      {448,
       "GETCOP",
       {{"1", kInt2, 1}, {"2", kInt, 2}, {"3", kInt, 3}},
       "// WARNING: GETCOP has NOT been implemented// GETCOP 1, 2, 3\n"},
      {448,
       "GETCOP",
       {{"1", kInt2, 1}},
       "// WARNING: GETCOP has NOT been implemented// GETCOP 1\n"},
      {447,
       "DELCTYPE",
       {{"\"t\"", kText}},
       "// // \"t\" WARNING: delctype has NOT been implemented\n\n"},
  });
}

}  // namespace
