#include "convert/control/control.h"

#include <gtest/gtest.h>

#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

struct Case {
  int code;
  std::string_view statement;
  std::string_view expected;
};

void ExpectConversions(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ControlStatement s;
    s.Fill(c.statement);
    EXPECT_EQ(ConvertControlCommand(s.file, c.code, s.count), 0);
    EXPECT_EQ(s.out.buffer, c.expected) << c.statement;
  }
}

TEST(ControlCommand, PassedThroughWithTheirArguments) {
  ExpectConversions({
      {400, "WAIT 2.5", "WAIT 2.5\n"},
      {402, "EXIT", "EXIT \n"},
      {403, "abort", "abort \n"},
      {407, "CLOSE f", "CLOSE f\n"},
      {411, "GETENTM 1, e", "GETENTM 1, e\n"},
      {418, "GETPOS \"Where\", 1", "GETPOS \"Where\", 1\n"},
      {429, "GETGROUP 5", "GETGROUP 5\n"},
      {430, "CLEARSEL", "CLEARSEL \n"},
      {451, "CDEOPEN \"lib\"", "CDEOPEN \"lib\"\n"},
      {452, "CDECLOSE \"lib\"", "CDECLOSE \"lib\"\n"},
      {446, "DELCOP 1, 2, 3", "DELCOP 1\n"},
      // GETLWIDTH ends its own line, so an empty line follows.
      {435, "GETLWIDTH \"w\", v, 1", "GETLWIDTH \"w\", v, 1\n\n"},
  });
}

TEST(ControlCommand, ProgramControlForms) {
  ExpectConversions({
      {401, "EXEC 1, \"prog\"", "// Original TVSL command: \n// EXEC 1, \"prog\"\nEXEC \"prog\"\n"},
      {404, "DELENT -1", "DELENT -1\n"},
      {404, "DELENT 5", "DELENT\n"},
      {404, "DELENT", "DELENT\n"},
      {405, "GETKEY k", "GETKEY k \n"},
      {405, "GETKEY", "GETKEY  \n"},
      {406, "CODE \"anything\"", ""},
      {408, "CLEAR a, b, c", "CLEAR a, b, c\n"},
      {408, "CLEAR", "CLEAR \n"},
      {437, "CLEARHST", "// CLEARHST\n"},
      {437, "CLEARHST 1", "// CLEARHST 1\n"},
  });
}

TEST(ControlCommand, DeleteAllReadsTheSecondIntegerField) {
  ControlStatement s;
  s.Fill("DELENT -1");
  s.file.args.records[1].int_value = 0;  // DELENT's argument is of the second integer class
  ConvertControlCommand(s.file, 404, 1);
  EXPECT_EQ(s.out.buffer, "DELENT -1\n");
}

TEST(ControlCommand, ItemListsKeepTheirFirstArgument) {
  ExpectConversions({
      {423, "PRINT \"%d %d\", x, y", "PRINT \"%d %d\", x, y\n"},
      {424, "PROMPT \"Go\"", "PROMPT \"Go\"\n"},
      {422, "PAUSE", "PAUSE \n"},
      {422, "PAUSE , x", "PAUSE , x\n"},
      {428, "SPRINT s, \"%d\", n", "SPRINT s, \"%d\", n\n"},
  });
}

TEST(ControlCommand, FileAndDeviceForms) {
  ExpectConversions({
      {425, "READ f, 3, x", "// READ, f, 3\n"},
      {426, "WRITE f, 3, x, y", "WRITE f, 3, x, y\n"},
      {426, "WRITE f, 3", "WRITE f, 3\n"},
      {433, "READDEV a, b, c, d", "// READDEV a, b, c, d, , , \n"},
      {433, "READDEV a, b, c, d, e, , g, 1", "// READDEV a, b, c, d, e, , g, 1\n"},
  });
}

TEST(ControlCommand, GetFormsWriteOnlyTheGivenArguments) {
  ExpectConversions({
      {409, "GETALL a", "GETALL a\n"},
      {409, "GETALL a, 3", "GETALL a, 3\n"},
      // An empty argument between commas keeps the later ones in their places.
      {410, "GETENT \"Pick\", e, , x", "GETENT \"Pick\", e, x\n"},
      {412, "GETENTXY 1, 2, e, 3, , v", "GETENTXY 1, 2 e, 3, v\n"},
      {416, "GETNEXT e, , v", "GETNEXT e, v\n"},
      {438, "GETENTID 7, e, , f", "GETENTID 7, e, f\n"},
  });
}

TEST(ControlCommand, GetFormsWithAChangedShape) {
  ExpectConversions({
      {417, "GETPLANE p, 1, v", "// GETPLANE p, 1, v\nGETPLANE p, v\n"},
      {417, "GETPLANE \"p\", 1", "// GETPLANE \"p\", 1\nGETPLANE \"p\"\n"},
      {432, "GETCOLOR \"c\", v", "// GETCOLOR \"c\", v, \n"},
      {436, "GetLType \"t\", v, 1", "// GetLType \"t\", v, 1\nGETLSTYLE \"t\", v, 1\n\n"},
      {420, "GETVIEW 3, m",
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
      {414, "GETINT \"Count\", 1, n, \"One\", \"Two\"",
       "// Original TVSL command: \n// GETINT \"Count\", 1, n,\"One\",\"Two\"\n"
       "GETINT \"Count\", 1, n, \"One|Two\"\n\n"},
      {419, "GETSTR \"Name\", \"x\", s, \"a\"",
       "// GETSTR \"Name\", \"x\", , s,\"a\"\nGETSTR \"Name\", \"x\", , s, \"a\"\n"},
      {413, "GETFLT \"V\", 1.5, x, \"a\", \"b\", , , , , , , , 2",
       "// Original TVSL command: \n// GETFLT \"V\", 1.5, x,\"a\",\"b\",,,,,,,, 2\n"
       "GETDBL \"V\", 1.5, x, \"a|b\"\n"},
      // A trailing integer of 0 is left out of the copy; GETINT drops it always.
      {413, "GETFLT \"V\", 1.5, x, , , , , , , , , , 0",
       "// Original TVSL command: \n// GETFLT \"V\", 1.5, x,,,,,,,,,\nGETDBL \"V\", 1.5, x\n"},
      {414, "GETINT \"V\", 1, x, \"a\", , , , , , , , , 4",
       "// Original TVSL command: \n// GETINT \"V\", 1, x,\"a\",,,,,,,,\nGETINT \"V\", 1, x, "
       "\"a\"\n\n"},
      {415, "GETMENU \"Pick\", \"Line\", \"Arc\"",
       "REM GETMENU \"Pick\",\"Line\",\"Arc\"\nGETMENU \"Pick\", \"Line|Arc\"\n\n"},
  });
}

TEST(ControlCommand, UnimplementedCommandsWarn) {
  ExpectConversions({
      {431, "GETENV p, v", "// WARNING: GETENV has NOT been implemented\n"},
      {439, "bread 1, f, v", "// WARNING: bread has NOT been implemented\n"},
      {454, "SETSTRSZ s, 5", "// WARNING: SETSTRSZ has NOT been implemented\n"},
      {441, "ADDCOP 1, 2", "// WARNING: ADDCOP has NOT been implemented// ADDCOP 1 2\n"},
      {442, "ADDCTYPE \"t\", v",
       "// WARNING: ADDCTYPE has NOT been implemented// ADDCTYPE \"t\", v\n"},
      {450, "INQTCODE \"t\", v",
       "// WARNING: INQTCODE has NOT been implemented// INQTCODE \"t\", v\n"},
      {448, "GETCOP 1, 2, 3", "// WARNING: GETCOP has NOT been implemented// GETCOP 1, 2, 3\n"},
      {448, "GETCOP 1", "// WARNING: GETCOP has NOT been implemented// GETCOP 1\n"},
      {447, "DELCTYPE \"t\"", "// // \"t\" WARNING: delctype has NOT been implemented\n\n"},
  });
}

}  // namespace
