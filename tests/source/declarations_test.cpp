/*
 * Runs declaration statements and checks the text written, the variables defined and the reason
 * kept when the conversion ends. NextDeclarator and ParseDeclarator are tested alone first; the
 * later tests go through Declaration::Run, which loads one line as the source and picks the ARRAY
 * or the type handler by its keyword. Run clears the output and the stop but leaves the variables
 * defined, so tests of redeclaration reuse one Declaration, while the table-driven handler tests
 * make a new one for each case.
 */
#include "source/declarations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "declarations_fixture.h"

namespace {

// One declarator copied out of the scanned text together with what ended it, so that the results
// outlive the buffer, which is gone when Declarators returns.
struct Split {
  std::string text;
  DeclaratorEnd end;
};

// The declarators of `text` until none is left; `error` tells whether the last call found one.
std::vector<Split> Declarators(std::string text, bool* error) {
  std::vector<Split> found;
  Declarator d = NextDeclarator(text.data());
  for (; d.text; d = NextDeclarator(d.next)) {
    found.push_back({d.text, d.end});
    // After kEnd nothing is left to scan, so the error reported is the one of this last
    // declarator. After a comma or a blank the loop calls again, and that call decides: "a, " then
    // finds nothing and no error, "a , b" finds nothing but an error.
    if (d.end == DeclaratorEnd::kEnd) break;
  }
  *error = d.error;
  return found;
}

// Shape fills the vector only when the count is above 0, so a scalar and an undefined name both
// come back empty here. Use Shape itself to tell them apart.
std::vector<int> DimensionsOf(Declaration& d, const char* name) {
  std::vector<int> dims;
  d.Shape(name, &dims);
  return dims;
}

}  // namespace

TEST(NextDeclarator, SplitsAndCompacts) {
  using E = DeclaratorEnd;
  // White space inside a declarator is dropped, and a comma inside brackets does not split:
  // "t[f(1, 2)], $u" gives "t[f(1,2)]" and "$u". An unpaired bracket or a quote is an error that
  // yields no declarator at all, not even the part before it.
  struct Case {
    const char* text;
    std::vector<Split> declarators;
    bool error;
  } cases[] = {
      {"a, b[10], c[2][3]\n",
       {{"a", E::kComma}, {"b[10]", E::kComma}, {"c[2][3]", E::kEnd}},
       false},
      {" x [ 2 ] [3] = 5", {{"x[2][3]", E::kBlank}}, true},  // "=" begins no declarator
      {"INT a", {{"INT", E::kBlank}, {"a", E::kEnd}}, false},
      {"a , b", {{"a", E::kBlank}}, true},  // a comma after white space is other text
      {"t[f(1, 2)], $u", {{"t[f(1,2)]", E::kComma}, {"$u", E::kEnd}}, false},
      {"a  \n", {{"a", E::kEnd}}, false},
      {"", {}, false},
      {"  \n", {}, false},
      {"1a", {}, true},
      {"a, ", {{"a", E::kComma}}, false},
      {"a[1", {}, true},
      {"a]", {}, true},
      {"a)(", {}, true},
      {"a\"b\"", {}, true},
      {"a'b'", {}, true},
  };
  for (const Case& c : cases) {
    bool error = false;
    std::vector<Split> found = Declarators(c.text, &error);
    // Fatal on purpose: the loop below indexes the expected declarators by the number found and
    // would run past their end if there were more.
    ASSERT_EQ(found.size(), c.declarators.size()) << c.text;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].text, c.declarators[i].text) << c.text;
      EXPECT_EQ(found[i].end, c.declarators[i].end) << c.text;
    }
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ParseDeclarator, NamesAndDimensions) {
  struct Case {
    const char* declarator;
    // Whether a name may begin with @: "@1x" is accepted with it set, "@x" is refused without it.
    bool at_names;
    // 0 accepts a name of either kind; with kTypeString "$s" passes and the plain name "x" is
    // refused.
    int expected_type;
    // The number of dimensions, 0 for a scalar, or kBadDeclarator.
    int result;
    const char* name;
    std::vector<int32_t> dimensions;
  } cases[] = {
      {"a", false, 0, 0, "a", {}},
      {"b_2[10]", false, 0, 1, "b_2", {10}},
      {"c[2][3]", false, 0, 2, "c", {2, 3}},
      {"$s[ 40 ]", false, 0, 1, "$s", {40}},
      {"$$l[2][3]", false, 0, 2, "$$l", {2, 3}},
      {"d[2.9]", false, 0, 1, "d", {2}},  // an expression, truncated toward zero
      {"e[1][2][3][4][5]", false, 0, 5, "e", {1, 2, 3, 4, 5}},
      {"@1x", true, 0, 0, "@1x", {}},
      {"$s", false, kTypeString, 0, "$s", {}},
      {"@x", false, 0, kBadDeclarator, "", {}},
      {"_a", false, 0, kBadDeclarator, "", {}},
      {"$1", false, 0, kBadDeclarator, "", {}},
      {"a-b", false, 0, kBadDeclarator, "", {}},
      {"a[]", false, 0, kBadDeclarator, "", {}},
      {"a[3", false, 0, kBadDeclarator, "", {}},
      {"a[3]x", false, 0, kBadDeclarator, "", {}},
      {"a[2*]", false, 0, kBadDeclarator, "", {}},  // rejected by the translator
      {"e[1][2][3][4][5][6]", false, 0, kBadDeclarator, "", {}},
      {"x", false, kTypeString, kBadDeclarator, "", {}},
  };
  Declaration d;
  for (const Case& c : cases) {
    // A writable copy, because ParseDeclarator changes the text it is given.
    std::string declarator = c.declarator;
    int32_t dimensions[kMaxDimensions] = {};
    int result = ParseDeclarator(d.file->eval, declarator.data(), c.at_names, c.expected_type,
                                 kMaxDimensions, dimensions);
    ASSERT_EQ(result, c.result) << c.declarator;
    // The name and dimensions left behind by a refused declarator are not checked, which is why
    // those rows list them as empty.
    if (result == kBadDeclarator) continue;
    // The buffer now holds the name alone: "c[2][3]" has become "c", with 2 as the result and {2,
    // 3} in the dimensions.
    EXPECT_STREQ(declarator.c_str(), c.name) << c.declarator;
    EXPECT_EQ(std::vector<int32_t>(dimensions, dimensions + result), c.dimensions) << c.declarator;
  }
  // With a limit of 0 dimensions even one is refused, although "a[1]" is well formed. A LOCAL
  // without a type meets the same limit in ErrorsEndTheConversion.
  std::string scalar_only = "a[1]";
  int32_t dimension = 0;
  EXPECT_EQ(ParseDeclarator(d.file->eval, scalar_only.data(), false, 0, 0, &dimension),
            kBadDeclarator);
}

TEST(TypeDeclaration, WritesTheLineAndDefinesTheVariables) {
  Declaration d;
  EXPECT_EQ(d.Run("Int", "a, b[10], c[2][3]\n"), kDealt);
  // The type keyword keeps the case it was read in, unlike LOCAL, which is written in capitals.
  EXPECT_EQ(d.out.buffer, "Int a, b[10], c[2][3]\n");
  std::vector<int> dims;
  EXPECT_EQ(d.Shape("a"), 0);
  EXPECT_EQ(d.Type("a"), kTypeInt);
  EXPECT_EQ(d.Shape("b", &dims), 1);
  EXPECT_EQ(dims, std::vector<int>{10});
  EXPECT_EQ(d.Shape("c", &dims), 2);
  EXPECT_EQ(dims, (std::vector<int>{2, 3}));
  EXPECT_EQ(d.Type("c"), kTypeInt);
}

TEST(TypeDeclaration, BlanksAndCarriageReturnsInsideDeclarators) {
  Declaration d;
  EXPECT_EQ(d.Run("INT", "a[\r3], b [2] [4]\n"), kDealt);
  EXPECT_EQ(d.out.buffer, "INT a[\\r3], b [2] [4]\n");
  EXPECT_EQ(DimensionsOf(d, "a"), std::vector<int>{3});
  EXPECT_EQ(DimensionsOf(d, "b"), (std::vector<int>{2, 4}));
}

TEST(TypeDeclaration, RedeclarationsKeepRedefineOrRefuse) {
  Declaration d;
  std::vector<int> dims;
  EXPECT_EQ(d.Run("INT", "a, x[7]\n"), kDealt);
  EXPECT_EQ(d.Run("INT", "a\n"), kDealt);  // the same again leaves it alone
  // A dimension of 0 in a redeclaration agrees with the size already there, so x keeps its 7
  // elements; the 9 further down differs and redefines x.
  EXPECT_EQ(d.Run("INT", "x[0]\n"), kDealt);
  EXPECT_EQ(d.Shape("x", &dims), 1);
  EXPECT_EQ(dims, std::vector<int>{7});
  EXPECT_EQ(d.Run("INT", "x[9]\n"), kDealt);
  EXPECT_EQ(d.Shape("x", &dims), 1);
  EXPECT_EQ(dims, std::vector<int>{9});
  EXPECT_EQ(d.Run("FLOAT", "a\n"), kEnded);
  // The refused line is written all the same; the outcome and the reason are what tell that the
  // conversion ended.
  EXPECT_EQ(d.out.buffer, "FLOAT a\n");
  EXPECT_EQ(d.Reason(),
            "FLOAT a declares a variable again with another type: give it a name of its own");

  Declaration e;
  // The line ends at $t, but c and y are defined by then, and the declarations that follow build
  // on them.
  ASSERT_EQ(e.Run("INT", "c[2][3], y[3], $t[4]\n"), kEnded);  // "$t" is a STRING name
  // The 0 agrees with the earlier 2, and 3 equals 3, so c stays as it is.
  ASSERT_EQ(e.Run("INT", "c[0][3]\n"), kDealt);
  EXPECT_EQ(DimensionsOf(e, "c"), (std::vector<int>{2, 3}));
  // 4 differs from the earlier 3, so c is defined anew, and the 0 is then stored as a real size
  // instead of being filled in from the old 2.
  ASSERT_EQ(e.Run("INT", "c[0][4]\n"), kDealt);  // redefined with the dimensions as declared
  EXPECT_EQ(DimensionsOf(e, "c"), (std::vector<int>{0, 4}));
  ASSERT_EQ(e.Run("int", "y[3][2]\n"), kDealt);  // another dimension count
  EXPECT_EQ(DimensionsOf(e, "y"), (std::vector<int>{3, 2}));
  EXPECT_EQ(e.Run("INT", "y\n"), kEnded);  // an array cannot become a scalar
  EXPECT_EQ(e.Run("STRING", "$s[5]\n"), kDealt);
  // The second declarator meets the $s that the first one has just settled, so the 0 keeps the
  // length of 5 within one line too.
  EXPECT_EQ(e.Run("STRING", "$s[5], $s[0]\n"), kDealt);
  EXPECT_EQ(DimensionsOf(e, "$s"), std::vector<int>{5});
  // A STRING has to give its length even when the name already has one.
  EXPECT_EQ(e.Run("STRING", "$s\n"), kEnded);
  EXPECT_EQ(e.Reason(), "STRING $s has no length: give the length in [ ] after the name");
  // Going from two dimensions to one is a redefinition and allowed; only the step between array
  // and scalar is refused, as c shows next.
  EXPECT_EQ(e.Run("INT", "y[2]\n"), kDealt);
  EXPECT_EQ(e.Run("INT", "c\n"), kEnded);
  EXPECT_EQ(e.Reason(),
            "INT c makes a single variable an array, or an array a single variable: give it a name "
            "of its own");
  EXPECT_EQ(e.Run("LOCAL", "INT $u\n"), kEnded);
  EXPECT_EQ(e.out.buffer, "LOCAL INT $u\n\n");
}

TEST(TypeDeclaration, DimensionFromAVariable) {
  Declaration d;
  ASSERT_EQ(DefineVariable(d.file->symbols, "n", kTypeInt, 0, nullptr), 0);
  // StoreValue takes no name and writes to the table's current variable, so it has to come right
  // after n is defined.
  StoreValue(d.file->symbols, 4);
  std::vector<int> dims;
  // The dimension is evaluated during the conversion, so t gets the value n has at this point, 4.
  EXPECT_EQ(d.Run("DOUBLE", "t[n]\n"), kDealt);
  EXPECT_EQ(d.Shape("t", &dims), 1);
  EXPECT_EQ(dims, std::vector<int>{4});
}

TEST(TypeDeclaration, ErrorsEndTheConversion) {
  constexpr char kTextAfter[] =
      " has text after a declared name that is not a comma: put a comma right after each name";
  constexpr char kNoName[] = " declares no name: name the variables it declares";
  constexpr char kTooMany[] =
      " gives more dimensions than it may: a LOCAL without a type takes none, others at most 5";
  struct Case {
    const char* keyword;
    const char* rest;
    // The output expected even though the statement fails: the line is written before the
    // conversion ends, and LOCAL lines get a second newline.
    const char* written;
    // The part of the reason after the quoted declaration. Empty means that the text ran out after
    // the keyword, which ends the conversion without a reason.
    const char* reason;
  } cases[] = {
      {"INT", "a = 5\n", "INT a = 5\n",
       " gives a value in a declaration: assign it in a statement of its own"},
      {"INT", "a b\n", "INT a b\n", kTextAfter},
      {"INT", "\n", "INT \n", kNoName},  // no declarator at all
      {"INT", "a, 2\n", "INT a, 2\n",
       " declares something that is not a name: a name begins with a letter, $ or $$"},
      {"INT", "a, b[2\n", "INT a, b[2\n",
       " has a quote, or a bracket without its partner: declare only names and their "
       "[dimensions]"},
      {"INT", "a(2)\n", "INT a(2)\n",
       " has a dimension that is empty or not in [ ]: give each dimension as [size]"},
      {"SHORT", "e[1][2][3][4][5][6]\n", "SHORT e[1][2][3][4][5][6]\n", kTooMany},
      {"CHAR", "a\rb\n", "CHAR a\\rb\n", kTextAfter},
      {"INT", "a\r, c\n", "INT a\\r, c\n",
       kTextAfter},  // a carriage return outside brackets is a blank
      {"INT", "c [2] , e\n", "INT c [2] , e\n", kTextAfter},
      {"INT", "t[-1]\n", "INT t[-1]\n",
       " has a dimension below 0 or too large: give each dimension a size that fits"},
      {"INT", "t[1+]\n", "INT t[1+]\n",
       " has a dimension that cannot be worked out while converting: use numbers, or variables "
       "given values before it"},
      {"STRING", "$t\n", "STRING $t\n", " has no length: give the length in [ ] after the name"},
      {"STRING", "$t[2][3]\n", "STRING $t[2][3]\n",
       " gives a STRING more than its length: a STRING takes one dimension, its length"},
      {"SLIST", "$$t[2]\n", "SLIST $$t[2]\n",
       " does not give an SLIST its two dimensions: give the number of strings and their length"},
      {"INT", "$t\n", "INT $t\n",
       " gives a $ or $$ name another type: $ names are STRING, $$ names SLIST"},
      // A STRING without a length whose fault is another: the cause names that one.
      {"STRING", "$$t\n", "STRING $$t\n",
       " gives a $ or $$ name another type: $ names are STRING, $$ names SLIST"},
      {"local", "a b\n", "LOCAL a b\n\n", kTextAfter},
      {"LOCAL", "a[3]\n", "LOCAL a[3]\n\n", kTooMany},
      {"LOCAL", "INT\n", "LOCAL INT\n\n", kNoName},
      {"LOCAL", "\n", "LOCAL \n\n", kNoName},
      // The text ends right after the keyword: no stop, the keyword is kept as it was read.
      {"INT", "", "INT", ""},
      {"local", "", "local", ""},
  };
  for (const Case& c : cases) {
    // A new state for each case, since many of them use the name a and would otherwise count as
    // redeclarations.
    Declaration d;
    EXPECT_EQ(d.Run(c.keyword, c.rest), kEnded) << c.keyword << " " << c.rest;
    EXPECT_EQ(d.out.buffer, c.written) << c.keyword << " " << c.rest;
    // The reason begins with the declaration's line as written, control characters as blanks.
    const std::string_view rest = c.rest;
    // Without a newline find gives npos and substr takes all of the rest. The keyword stays as it
    // was read, so a "local" line is quoted in lower case in the reason although it is written as
    // LOCAL. Trailing blanks are cut off below: "INT " becomes "INT", and the reason supplies its
    // own blank.
    std::string line = std::string(c.keyword) + " " + std::string(rest.substr(0, rest.find('\n')));
    // The reason shows a carriage return as a blank, whereas the output of a type declaration
    // shows it as \r.
    for (char& ch : line) ch = ch == '\r' ? ' ' : ch;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    EXPECT_EQ(d.Reason(), c.reason[0] == '\0' ? "" : line + c.reason) << c.keyword << " " << c.rest;
  }
}

// A long declaration is named by its first 61 characters and "...".
TEST(TypeDeclaration, ALongDeclarationIsCutInItsReason) {
  Declaration d;
  const std::string value(80, '7');
  EXPECT_EQ(d.Run("INT", "a = " + value + "\n"), kEnded);
  // "INT a = " has 8 characters, so 53 of the 80 digits fit before the dots.
  EXPECT_EQ(d.Reason(), "INT a = " + value.substr(0, 53) +
                            "... gives a value in a declaration: assign it in a statement of its "
                            "own");
}

TEST(TypeDeclaration, Local) {
  Declaration d;
  EXPECT_EQ(d.Run("local", "a, b\n"), kDealt);
  EXPECT_EQ(d.out.buffer, "LOCAL a, b\n\n");
  // A LOCAL without a type only writes its line; a stays undefined.
  EXPECT_EQ(d.Shape("a"), -1);
  // With a type after it, LOCAL defines its variables as that type's own declaration would. The
  // type is recognised in lower case, and the two blanks behind it are written unchanged.
  EXPECT_EQ(d.Run("Local", "ushort  u, v[2]\n"), kDealt);
  EXPECT_EQ(d.out.buffer, "LOCAL ushort  u, v[2]\n\n");
  EXPECT_EQ(d.Type("u"), kTypeUShort);
  EXPECT_EQ(d.Shape("v"), 1);
  Declaration cr;
  // The carriage return is written raw here, not as \r, and as the text has no newline of its own
  // only one is added.
  EXPECT_EQ(cr.Run("LOCAL", "a\r"), kDealt);  // the LOCAL line is written as read
  EXPECT_EQ(cr.out.buffer, "LOCAL a\r\n");
}

TEST(ArrayDeclaration, DefinesTheArrayAndStoresItsInitialValues) {
  struct Case {
    const char* rest;
    const char* written;
  } cases[] = {
      {"v[3] = {1.5, 2, 3}\nNEXT", "ARRAY v[3] = {1.5, 2, 3}\n"},
      {"  v[3]={\n 1.5,\n\n#line 4 \"x\"\n 2, 3 }\nNEXT",
       "ARRAY v[3]={\n 1.5,\n\n#line 4 \"x\"\n 2, 3 }\n"},
      {"v[3] =\n{ 1.5, 2, 3, 4, 5 }\nNEXT",
       "ARRAY v[3] =\n{ 1.5, 2, 3, 4, 5 }\n"},  // extras ignored
  };
  for (const Case& c : cases) {
    Declaration d;
    EXPECT_EQ(d.Run("ARRAY", c.rest), kDealt) << c.rest;
    EXPECT_EQ(d.out.buffer, c.written) << c.rest;
    EXPECT_EQ(d.Element("v", 0), 1.5);
    EXPECT_EQ(d.Element("v", 1), 2);
    EXPECT_EQ(d.Element("v", 2), 3);
    char next[8] = {};
    // The handler has to stop right behind the line with the closing brace. Reading at most 7
    // characters into 8 zeroed ones keeps the text terminated.
    ReadSourceLine(d.file->source, next, 7);
    EXPECT_STREQ(next, "NEXT") << c.rest;
  }
}

TEST(ArrayDeclaration, ValuesBeyondTheElementsAreIgnored) {
  Declaration d;
  // A STRING of 2 characters: the third value would land on its terminator.
  ASSERT_EQ(d.Run("ARRAY", "$s[2] = {65, 66, 67, 68}\n"), kDealt);
  EXPECT_EQ(d.ElementAt("$s", {0}), 'A');
  EXPECT_EQ(d.ElementAt("$s", {1}), 'B');
  // Two characters take the bytes 0 and 1, so byte 2 is the terminator, and it must still be zero.
  EXPECT_EQ(CurrentDataStart(d.file->symbols)[2], 0);
  // Four elements take 1 to 4 across the line break; the 5 inside the braces and the 6 behind them
  // are written but not stored.
  ASSERT_EQ(d.Run("ARRAY", "m[2][2] = {1, 2,\n3, 4, 5} 6\n"), kDealt);
  EXPECT_EQ(d.out.buffer, "ARRAY m[2][2] = {1, 2,\n3, 4, 5} 6\n");
  EXPECT_EQ(d.ElementAt("m", {0, 1}), 2);
  EXPECT_EQ(d.ElementAt("m", {1, 0}), 3);
  EXPECT_EQ(d.ElementAt("m", {1, 1}), 4);
  // The values fill the elements in row order, the last subscript fastest.
  ASSERT_EQ(d.Run("ARRAY", "c[2][3][2] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}\n"), kDealt);
  // The expected value is the element's position plus one: {1, 2, 1} lies at 1 * 6 + 2 * 2 + 1 =
  // 11 and holds 12.
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t j = 0; j < 3; ++j)
      for (int32_t k = 0; k < 2; ++k) EXPECT_EQ(d.ElementAt("c", {i, j, k}), i * 6 + j * 2 + k + 1);
  ASSERT_EQ(d.Run("ARRAY", "z[0] = {1, 2}\n"), kDealt);     // no elements at all
  ASSERT_EQ(d.Run("ARRAY", "w[3] = {1, x, 3}\n"), kDealt);  // values end at the first non-number
  EXPECT_EQ(d.ElementAt("w", {0}), 1);
  // The 3 comes after the x that ended the values, so this element keeps its initial 0.
  EXPECT_EQ(d.ElementAt("w", {2}), 0);
}

TEST(ArrayDeclaration, InitialValuesTakeTheWidthOfTheDeclaredType) {
  // Small integer types wrap: 200 - 256 = -56 for CHAR, 300 - 256 = 44 for UCHAR, 40000 - 65536 =
  // -25536 for SHORT. Fractions are cut toward zero, so -7.9 gives -7. ULONG is 32 bits wide, so
  // -2 gives 4294967294.
  struct Case {
    const char* type;
    double value;
    double expected;
  } cases[] = {
      {"CHAR", 200, -56},    {"UCHAR", 300, 44},          {"SHORT", 40000, -25536},
      {"USHORT", -1, 65535}, {"INT", -7.9, -7},           {"UINT", -1, 4294967295.0},
      {"LONG", 2.9, 2},      {"ULONG", -2, 4294967294.0}, {"FLOAT", 0.1, static_cast<double>(0.1f)},
      {"DOUBLE", 0.1, 0.1},
  };
  for (const Case& c : cases) {
    Declaration d;
    // The type comes from this first declaration; the ARRAY that follows names none and keeps it.
    ASSERT_EQ(d.Run(c.type, "k[2]\n"), kDealt) << c.type;
    // std::to_string writes six decimals, enough for every value in the table: 0.1 becomes
    // 0.100000 and reads back as the same double.
    std::string values = "k[2] = {" + std::to_string(c.value) + ", 5}\n";
    ASSERT_EQ(d.Run("ARRAY", values), kDealt) << c.type;
    EXPECT_EQ(d.ElementAt("k", {0}), c.expected) << c.type;
    EXPECT_EQ(d.ElementAt("k", {1}), 5) << c.type;
  }
  Declaration d;
  ASSERT_EQ(d.Run("INT", "k[2]\n"), kDealt);
  EXPECT_EQ(d.Run("ARRAY", "k[3] = {1.9, -2.5, 3e10}\n"), kDealt);  // re-dimensioned, still INT
  EXPECT_EQ(d.Element("k", 0), 1);
  EXPECT_EQ(d.Element("k", 1), -2);
  // 3e10 does not fit and is held at the largest INT, whereas the 300 stored into a STRING below
  // wraps to 44.
  EXPECT_EQ(d.Element("k", 2), INT32_MAX);
  EXPECT_EQ(d.Run("ARRAY", "$s[3] = {65, 66, 300}\n"), kDealt);
  EXPECT_EQ(d.Element("$s", 0), 'A');
  EXPECT_EQ(d.Element("$s", 2), 44);
}

TEST(ArrayDeclaration, WrittenAsReadUpToAnError) {
  constexpr char kWithoutBrace[] =
      " gives initial values that do not begin with {: enclose them in { }";
  constexpr char kNotClosed[] = " gives initial values that are never closed: end them with }";
  constexpr char kDirective[] =
      " has a # line other than #LINE among its initial values: move it out of the { }";
  // Where the declarator itself is at fault the output ends without a newline, as in "ARRAY m".
  // Faults among the initial values come later, so the lines read up to that point are written
  // with their newlines.
  struct Case {
    const char* rest;
    StatementOutcome result;
    const char* written;
    // Stays empty for the cases that are dealt with, which leave no stop behind.
    const char* reason = "";
  } cases[] = {
      {"m[2][ 3 ]\n", kDealt, "ARRAY m[2][ 3 ]\n"},
      {"m[f(1, 2)=3]\n", kEnded, "ARRAY m[f(1, 2)=3]",  // "=" inside brackets is no initialiser
       " has a dimension that cannot be worked out while converting: use numbers, or variables "
       "given values before it"},
      {"m\n", kEnded, "ARRAY m", " has no dimensions: give them in [ ] after the name"},
      {"$$l[2][3]\n", kEnded, "ARRAY $$l[2][3]",
       " makes an SLIST an ARRAY: declare it with SLIST alone"},
      {"m[1][2][3][4][5][6]\n", kEnded, "ARRAY m[1][2][3][4][5][6]",
       " gives more dimensions than it may: a LOCAL without a type takes none, others at most 5"},
      {"m[3] = 1, 2\n", kEnded, "ARRAY m[3] = 1, 2\n", kWithoutBrace},
      {"m[3] = {1,\n2\n", kEnded, "ARRAY m[3] = {1,\n2\n", kNotClosed},  // the text ends inside
      {"m[3] = {1,\n#pragma\n}\n", kEnded, "ARRAY m[3] = {1,\n#pragma\n", kDirective},
      {"m[3] = {1,\n#LINES 2\n}\n", kEnded, "ARRAY m[3] = {1,\n#LINES 2\n", kDirective},
      {"v [3]   =   {1, 2,\n 3}\nX", kDealt, "ARRAY v [3]   =   {1, 2,\n 3}\n"},
      {"w[2]", kDealt, "ARRAY w[2]\n"},  // the end of input also ends the statement
      {"w[2] =\n\n{\n#Line 7\n}\n", kDealt, "ARRAY w[2] =\n\n{\n#Line 7\n}\n"},
      {"w[2] = {1,\n", kEnded, "ARRAY w[2] = {1,\n", kNotClosed},
      {"w[2] =\n#line\n1, 2\n", kEnded, "ARRAY w[2] =\n#line\n1, 2\n",
       kWithoutBrace},  // "{" expected
      {"", kEnded, "ARRAY ", " declares no name: name the variables it declares"},
      {"9m[2]\n", kEnded, "ARRAY 9m[2]",
       " declares something that is not a name: a name begins with a letter, $ or $$"},
  };
  for (const Case& c : cases) {
    Declaration d;
    EXPECT_EQ(d.Run("ARRAY", c.rest), c.result) << c.rest;
    EXPECT_EQ(d.out.buffer, c.written) << c.rest;
    // The reason begins with the declaration's first line as written.
    const std::string_view rest = c.rest;
    // Only the first line is quoted, even when the fault lies further down: "m[3] = {1,\n2\n" is
    // reported as "ARRAY m[3] = {1,". With an empty rest the line is just "ARRAY", and unlike a
    // type keyword it does get a reason.
    std::string line = "ARRAY " + std::string(rest.substr(0, rest.find('\n')));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    EXPECT_EQ(d.Reason(), c.reason[0] == '\0' ? "" : line + c.reason) << c.rest;
  }
}
