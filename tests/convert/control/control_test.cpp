/*
 * Compares the converted text of control commands, from those copied through to those replaced,
 * commented out or answered with a warning. Each row is one source line converted in a fresh run,
 * so no saved option or symbol reaches the next row and rows can be reordered freely. The
 * comparison is exact: trailing blanks, empty lines and the keyword's letter case are part of what
 * is checked.
 */
#include <gtest/gtest.h>

#include "convert/control/conversion_cases.h"

namespace {

// clang-format off
TEST(ControlCommand, PassedThroughWithTheirArguments) {
  // A keyword without arguments is still followed by its separating blank, hence "EXIT " with a
  // blank at the end. DELCOP writes just the first of its three arguments.
  ExpectConversions({
      {"WAIT 2.5",               "WAIT 2.5\n"},
      {"EXIT",                   "EXIT \n"},
      {"abort",                  "abort \n"},
      {"CLOSE f",                "CLOSE f\n"},
      {"GETENTM 1, e",           "GETENTM 1, e\n"},
      {"GETPOS \"Where\", 1",    "GETPOS \"Where\", 1\n"},
      {"GETGROUP 5",             "GETGROUP 5\n"},
      {"CLEARSEL",               "CLEARSEL \n"},
      {"CDEOPEN \"lib\"",        "CDEOPEN \"lib\"\n"},
      {"CDECLOSE \"lib\"",       "CDECLOSE \"lib\"\n"},
      {"DELCOP 1, 2, 3",         "DELCOP 1\n"},
      // GETLWIDTH ends its own line, so an empty line follows.
      {"GETLWIDTH \"w\", v, 1",  "GETLWIDTH \"w\", v, 1\n\n"},
  });
}

// EXEC keeps its full original as a comment because the new statement drops the leading number.
// GETKEY writes a blank on both sides of its argument, so two blanks remain when there is none.
// CODE produces no output at all, not even an empty line.
TEST(ControlCommand, ProgramControlForms) {
  ExpectConversions({
      {"EXEC 1, \"prog\"",   "// Original TVSL command: \n// EXEC 1, \"prog\"\nEXEC \"prog\"\n"},
      {"GETKEY k",           "GETKEY k \n"},
      {"GETKEY",             "GETKEY  \n"},
      {"CODE \"anything\"",  ""},
      {"CLEAR a, b, c",      "CLEAR a, b, c\n"},
      {"CLEAR",              "CLEAR \n"},
      {"CLEARHST",           "// CLEARHST\n"},
      {"CLEARHST 1",         "// CLEARHST 1\n"},
  });
}

// DELENT's argument is of the second integer class: -1 is its value, whatever its text.
TEST(ControlCommand, DeleteAllByTheValueOfTheSecondIntegerClass) {
  // The text 0-1 evaluates to -1 and is written as that value. Another value, such as 5, gives the
  // same bare DELENT as a missing argument.
  ExpectConversions({
      {"DELENT -1",   "DELENT -1\n"},
      {"DELENT 0-1",  "DELENT -1\n"},
      {"DELENT 5",    "DELENT\n"},
      {"DELENT",      "DELENT\n"},
  });
}

TEST(ControlCommand, ItemListsKeepTheirFirstArgument) {
  // In "PAUSE , x" the omitted first argument still gets its comma, which keeps x in second place
  // instead of turning it into the first argument.
  ExpectConversions({
      {"PRINT \"%d %d\", x, y",   "PRINT \"%d %d\", x, y\n"},
      {"PROMPT \"Go\"",           "PROMPT \"Go\"\n"},
      {"PAUSE",                   "PAUSE \n"},
      {"PAUSE , x",               "PAUSE , x\n"},
      {"SPRINT s, \"%d\", n",     "SPRINT s, \"%d\", n\n"},
  });
}

TEST(ControlCommand, FileAndDeviceForms) {
  // The count 1+2 comes out as 3, and READ's variable is left out of the comment. READDEV writes
  // separators for its fifth to seventh arguments even when they are missing, while the eighth
  // appears only if given: four arguments end in three empty places.
  ExpectConversions({
      // READ's record count is written by its value.
      {"READ f, 3, x",                   "// READ, f, 3\n"},
      {"READ f, 1+2, x",                 "// READ, f, 3\n"},
      {"WRITE f, 3, x, y",               "WRITE f, 3, x, y\n"},
      {"WRITE f, 3",                     "WRITE f, 3\n"},
      {"READDEV a, b, c, d",             "// READDEV a, b, c, d, , , \n"},
      {"READDEV a, b, c, d, e, , g, 1",  "// READDEV a, b, c, d, e, , g, 1\n"},
  });
}

TEST(ControlCommand, GetFormsWriteOnlyTheGivenArguments) {
  // An omitted argument is skipped together with its comma, so in the GETENT row x is fourth in
  // the source and third in the output.
  ExpectConversions({
      {"GETALL a",                  "GETALL a\n"},
      {"GETALL a, 3",               "GETALL a, 3\n"},
      // An empty argument between commas keeps the later ones in their places.
      {"GETENT \"Pick\", e, , x",   "GETENT \"Pick\", e, x\n"},
      {"GETENTXY 1, 2, e, 3, , v",  "GETENTXY 1, 2 e, 3, v\n"},
      {"GETNEXT e, , v",            "GETNEXT e, v\n"},
      {"GETENTID 7, e, , f",        "GETENTID 7, e, f\n"},
  });
}

TEST(ControlCommand, GetFormsWithAChangedShape) {
  // GETPLANE's second argument survives only in the commented original. GetLType keeps its
  // spelling in the comment while the new statement uses GETLSTYLE. GETCOLOR and GETVIEW give
  // comments alone, with no live statement after them.
  ExpectConversions({
      {"GETPLANE p, 1, v",     "// GETPLANE p, 1, v\nGETPLANE p, v\n"},
      {"GETPLANE \"p\", 1",    "// GETPLANE \"p\", 1\nGETPLANE \"p\"\n"},
      {"GETCOLOR \"c\", v",    "// GETCOLOR \"c\", v, \n"},
      {"GetLType \"t\", v, 1", "// GetLType \"t\", v, 1\nGETLSTYLE \"t\", v, 1\n\n"},
      // The view number is written by its value.
      {"GETVIEW 1+2, m",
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
  // Nine option places follow the variable, and the trailing integer comes after them. In the
  // first GETFLT row, "a" and "b" plus seven empty places lead up to the 2, which is written in
  // the copy but not in GETDBL. Given options are joined with a bar, as in "One|Two"; when none is
  // given, no option string is written.
  ExpectConversions({
      {"GETINT \"Count\", 1, n, \"One\", \"Two\"",
       "// Original TVSL command: \n// GETINT \"Count\", 1, n,\"One\",\"Two\"\n"
       "GETINT \"Count\", 1, n, \"One|Two\"\n\n"},
      {"GETSTR \"Name\", \"x\", s, \"a\"",
       "// GETSTR \"Name\", \"x\", , s,\"a\"\nGETSTR \"Name\", \"x\", , s, \"a\"\n"},
      {"GETFLT \"V\", 1.5, x, \"a\", \"b\", , , , , , , , 2",
       "// Original TVSL command: \n// GETFLT \"V\", 1.5, x,\"a\",\"b\",,,,,,,, 2\n"
       "GETDBL \"V\", 1.5, x, \"a|b\"\n"},
      // A trailing integer of 0 is left out of the copy; GETINT drops it always.
      {"GETFLT \"V\", 1.5, x, , , , , , , , , , 0",
       "// Original TVSL command: \n// GETFLT \"V\", 1.5, x,,,,,,,,,\nGETDBL \"V\", 1.5, x\n"},
      {"GETINT \"V\", 1, x, \"a\", , , , , , , , , 4",
       "// Original TVSL command: \n// GETINT \"V\", 1, x,\"a\",,,,,,,,\n"
       "GETINT \"V\", 1, x, \"a\"\n\n"},
      {"GETMENU \"Pick\", \"Line\", \"Arc\"",
       "REM GETMENU \"Pick\",\"Line\",\"Arc\"\nGETMENU \"Pick\", \"Line|Arc\"\n\n"},
  });
}

TEST(ControlCommand, UnimplementedCommandsWarn) {
  // The warning repeats the keyword as written, so bread stays lowercase. Where a copy of the
  // statement is written too, it follows on the same line, since the warning does not end its line
  // first. GETCOP with one argument leaves no commas for the missing two.
  ExpectConversions({
      {"GETENV p, v",       "// WARNING: GETENV has NOT been implemented\n"},
      {"bread 1, f, v",     "// WARNING: bread has NOT been implemented\n"},
      {"SETSTRSZ s, 5",     "// WARNING: SETSTRSZ has NOT been implemented\n"},
      {"ADDCOP 1, 2",       "// WARNING: ADDCOP has NOT been implemented// ADDCOP 1 2\n"},
      {"ADDCTYPE \"t\", v", "// WARNING: ADDCTYPE has NOT been implemented// ADDCTYPE \"t\", v\n"},
      {"INQCTYPE 1, v",     "// WARNING: INQCTYPE has NOT been implemented// INQCTYPE 1, v\n"},
      {"INQTCODE \"t\", v", "// WARNING: INQTCODE has NOT been implemented// INQTCODE \"t\", v\n"},
      {"GETCOP 1, 2, 3",    "// WARNING: GETCOP has NOT been implemented// GETCOP 1, 2, 3\n"},
      {"GETCOP 1",          "// WARNING: GETCOP has NOT been implemented// GETCOP 1\n"},
      {"DELCTYPE \"t\"",    "// // \"t\" WARNING: delctype has NOT been implemented\n\n"},
  });
}
// clang-format on

}  // namespace
