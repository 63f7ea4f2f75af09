#include "source/collector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "source/command_table.h"
#include "source/memory_source.h"
#include "source/signature_notation.h"

namespace {

// The kind byte of an omitted argument of class `kind_class`.
constexpr ArgKind Omitted(ArgClass kind_class) {
  return static_cast<ArgKind>(kind_class | kKindOptional);
}

// A file state around an in-memory source, positioned as the classifier leaves it after the
// keyword: every record blank and the cursor on record 1.
struct Statement : MemorySource {
  explicit Statement(std::string_view source) : MemorySource(source) {
    ResetArguments(file->args);
    file->args.cursor = 1;
  }
  // Collects with the signature written in the command table's notation ("4x3 1?x5").
  int Collect(std::string_view notation) {
    std::vector<ArgKind> signature;
    EXPECT_TRUE(ExpandSignature(notation, [&](ArgKind kind) { signature.push_back(kind); }));
    return Collect(signature);
  }
  int Collect(const std::vector<ArgKind>& signature) {
    return CollectArguments(file->source, file->args, file->statement_text, file->eval,
                            static_cast<int>(signature.size()), signature.data());
  }
  const ArgumentRecord& Record(int i) const { return file->args.records[i]; }
  std::string Text(int i) const { return Record(i).text.data(); }
  std::string Copy(int i) const { return Record(i).text_copy ? Record(i).text_copy : "(null)"; }
  ArgKind Kind(int i) const { return file->args.kinds[i]; }
  std::string StatementText() const { return file->statement_text.data(); }
};

constexpr const char* kPointSignature = "4x3 1?x5";

// `count` comma-separated words of `length` letters.
std::string Words(int count, int length) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::string(length, 'w');
  return text;
}

}  // namespace

TEST(Collector, RequiredRealsAndOmittedOptionals) {
  Statement s("1,2, 3\nNEXT");
  ASSERT_EQ(s.Collect(kPointSignature), 8);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(s.Text(i), std::to_string(i));
    EXPECT_EQ(s.Record(i).status, kRecordArgument);
    ASSERT_NE(s.Record(i).real_value, nullptr);
    EXPECT_EQ(*s.Record(i).real_value, i);
  }
  EXPECT_EQ(s.Record(4).status, kRecordBlank);
  EXPECT_EQ(s.Text(4), "");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Kind(i), kReal);
  for (int i = 3; i < 8; ++i) EXPECT_EQ(s.Kind(i), Omitted(kInteger));
  EXPECT_EQ(s.file->args.cursor, 0);
  EXPECT_EQ(s.file->args.kind_cursor, 0);
  // Three reals at the low end and no text copies: the gap runs from there to the high end.
  EXPECT_EQ(s.file->args.gap_start, s.file->args.area + 24);
  EXPECT_EQ(s.file->args.gap_size, kArgumentAreaHighEnd - 24);
  EXPECT_EQ(s.Rest(), "NEXT");
}

TEST(Collector, IntegerAndRealClasses) {
  Statement s("7.9, -2147483648.5, 0.25, 2147483647.9\n");
  ASSERT_EQ(s.Collect("1 2 3 1"), 4);
  EXPECT_EQ(s.Record(1).int_value, 7);
  EXPECT_EQ(s.Record(2).int_value2, INT32_MIN);
  EXPECT_EQ(s.Record(3).short_real, 0.25f);
  EXPECT_EQ(s.Record(4).int_value, INT32_MAX);
  EXPECT_EQ(s.Text(2), "-2147483648.5");
}

TEST(Collector, CountingClassesKeepCommasInsideParentheses) {
  Statement s("hypot(3, 4), (1+2)*2,pow(2,3)\n");
  ASSERT_EQ(s.Collect("1 4 3"), 3);
  EXPECT_EQ(s.Text(1), "hypot(3, 4)");
  EXPECT_EQ(s.Record(1).int_value, 5);
  EXPECT_EQ(*s.Record(2).real_value, 6);
  EXPECT_EQ(s.Record(3).short_real, 8.0f);
}

TEST(Collector, TextCopiesGoDownwardFromTheHighEnd) {
  Statement s("ab, 2, cde\n");
  ASSERT_EQ(s.Collect("0 4 7"), 3);
  ArgumentStack& args = s.file->args;
  EXPECT_EQ(s.Record(1).text_copy, args.area + 2998);  // "ab" with its terminator at 3000
  EXPECT_EQ(s.Record(3).text_copy, args.area + 2994);
  EXPECT_EQ(s.Copy(3), "cde");
  EXPECT_EQ(args.gap_start, args.area + 8);
  EXPECT_EQ(args.gap_size, 2994 - 8);
}

TEST(Collector, RepeatingSlots) {
  struct Case {
    const char* source;
    const char* signature;
    int result;
    std::vector<std::string> texts;  // records 1.., then the record under test must be blank
    std::vector<ArgKind> kinds;
  } cases[] = {
      {"\"a\", X, Y\n", "0 8*", 3, {"\"a\"", "X", "Y"}, {kText, kItem, kItem}},
      {"\"a\", \"b\"\n", "0 8*", 2, {"\"a\"", "\"b\""}, {kText, kText}},
      {"\"a\"\n", "0 8*", 1, {"\"a\""}, {kText}},
      {"\"a\",\n", "0 8*", 1, {"\"a\"", ""}, {kText}},
      {"\n", "7*", 0, {""}, {}},
      {"1,,2\n", "2? 3?*", 3, {"1", "", "2"}, {kSecondInteger, Omitted(kShortReal), kShortReal}},
      {"X\n", "6 5? 4*", 2, {"X"}, {kName, Omitted(kWord)}},
  };
  for (const Case& c : cases) {
    Statement s(c.source);
    ASSERT_EQ(s.Collect(c.signature), c.result) << c.source;
    size_t n = c.texts.size();
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(s.Text(i + 1), c.texts[i]) << c.source;
      EXPECT_EQ(s.Record(i + 1).status, kRecordArgument) << c.source;
    }
    EXPECT_EQ(s.Record(n + 1).status, kRecordBlank) << c.source;
    for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(s.Kind(i), c.kinds[i]) << c.source;
  }
}

TEST(Collector, StringLiteralsKeepTheirWrittenFormAndDecodeTheirValue) {
  struct Case {
    const char* source;
    const char* text;  // the record's text
    const char* copy;  // the decoded value
  } cases[] = {
      {"`abc`\n", "\"abc\"", "abc"},
      {"\"\\101\"\n", "\"\\101\"", "A"},
      {"\"\\12x\"\n", "\"\\12x\"", "12x"},
      {"\"\\1\"\n", "\"\\1\"", "1"},
      {"\"\\q\"\n", "\"\\q\"", "q"},
      {"\"\\t\\b\\f\\r\"\n", "\"\\t\\b\\f\\r\"", "\t\b\f\r"},
      {"\"Done\\n\"\n", "\"Done\\n\"", "Done\n"},
      {"\"say \\\"hi\\\"\"\n", "\"say \\\"hi\\\"\"", "say \"hi\""},
      {"`say \"hi\"`\n", "\"say \\\"hi\\\"\"", "say \"hi\""},
      {"\"a\tb,c\"\n", "\"a\tb,c\"", "a\tb,c"},
      {"\"two\nlines\"\n", "\"two\nlines\"", "two\nlines"},
      {"\"\\377\\400\"\n", "\"\\377\\400\"", "\xff"},  // \400 keeps its low eight bits: 0
      {"\"\"\n", "\"\"", ""},
  };
  for (const Case& c : cases) {
    Statement s(c.source);
    ASSERT_EQ(s.Collect("0"), 1) << c.source;
    EXPECT_EQ(s.Text(1), c.text) << c.source;
    EXPECT_EQ(s.Copy(1), c.copy) << c.source;
    EXPECT_EQ(s.Kind(0), kText) << c.source;  // present, even when empty
    EXPECT_EQ(s.Rest(), "") << c.source;
  }
}

TEST(Collector, LiteralInAnItemSlotBecomesText) {
  Statement s("\"x\"  \t, `y`, z(1, 2)\n");
  ASSERT_EQ(s.Collect("8*"), 3);
  EXPECT_EQ(s.Text(1), "\"x\"");
  EXPECT_EQ(s.Text(2), "\"y\"");
  EXPECT_EQ(s.Text(3), "z(1, 2)");
  EXPECT_EQ(s.Kind(0), kText);
  EXPECT_EQ(s.Kind(1), kText);
  EXPECT_EQ(s.Kind(2), kItem);
}

TEST(Collector, UnquotedText) {
  struct Case {
    const char* source;
    const char* signature;
    std::vector<std::string> texts;
  } cases[] = {
      {"f(1,2)\n", "0 0", {"f(1", "2)"}},  // classes without parentheses end at commas
      {"g(a,(b,c)), d\n", "8 8", {"g(a,(b,c))", "d"}},
      {"a\tb c ,d\n", "0 0", {"ab c ", "d"}},        // tabs dropped, blanks kept
      {"  \t\"q\" r,s\n", "5 5", {"\"q\" r", "s"}},  // only kText and kItem know literals
      {"a\rb\n", "7", {"ab"}},
  };
  for (const Case& c : cases) {
    Statement s(c.source);
    ASSERT_EQ(s.Collect(c.signature), static_cast<int>(c.texts.size())) << c.source;
    for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(s.Text(i + 1), c.texts[i]) << c.source;
  }
}

TEST(Collector, RestOfTheLineAfterTheLastSlotIsDropped) {
  Statement s("1,2,3,4,5,6,7,8,9\nNEXT");
  ASSERT_EQ(s.Collect(kPointSignature), 8);
  EXPECT_EQ(s.Text(8), "8");
  EXPECT_EQ(s.Record(9).status, kRecordBlank);
  EXPECT_EQ(s.Rest(), "NEXT");
}

TEST(Collector, NoSlotsReadsTheLineEndLeftBehindTheKeyword) {
  Statement s("\nNEXT");
  EXPECT_EQ(CollectArguments(s.file->source, s.file->args, s.file->statement_text, s.file->eval, 0,
                             nullptr),
            0);
  EXPECT_EQ(s.Rest(), "NEXT");
}

TEST(Collector, FailuresLeaveTheLastArgumentAndTheRestOfTheLine) {
  struct Case {
    const char* source;
    const char* signature;
    const char* statement_text;
    const char* rest;
  } cases[] = {
      {"1,,3\nN", kPointSignature, "", "3\nN"},     // required slot left empty
      {"1,2\nN", "4x6 1?x7", "2", "N"},             // required slots missing
      {"\"abc\" x, y\nN", "0 0", "abc", ", y\nN"},  // text after the closing quote
      {"(1, 2\nN", "8", "(1, 2", "N"},              // parenthesis not closed
      {"1), 2\nN", "1 1", "1)", ", 2\nN"},          // closing parenthesis below depth 0
      {"1+\nN", "4", "1+", "N"},                    // rejected by the translator
      {"3e9\nN", "1", "3e9", "N"},                  // beyond the 32-bit range
      {"-3e9\nN", "2", "-3e9", "N"},
      {"\"abc\nN", "0", "abc\nN", ""},  // literal never closed
      {"`ab\\", "0", "ab\\", ""},
  };
  for (const Case& c : cases) {
    Statement s(c.source);
    EXPECT_EQ(s.Collect(c.signature), kNotCollected) << c.source;
    EXPECT_EQ(s.StatementText(), c.statement_text) << c.source;
    EXPECT_EQ(s.Rest(), c.rest) << c.source;
  }
}

TEST(Collector, LiteralLongerThanTheTextLimitFails) {
  std::string source = "\"" + std::string(4000, 'a') + "\"\n";
  Statement s(source);
  EXPECT_EQ(s.Collect("0"), kNotCollected);
  EXPECT_EQ(s.StatementText().size(), 3900u);
}

TEST(Collector, CapacitiesFailTheStatement) {
  auto words = [](int n, int length) { return Words(n, length) + "\n"; };
  // A record holds 251 characters; a literal counts with its quotes as written.
  EXPECT_EQ(Statement(words(1, 251)).Collect("0"), 1);
  EXPECT_EQ(Statement(words(1, 252)).Collect("0"), kNotCollected);
  EXPECT_EQ(Statement("\"" + std::string(249, 'q') + "\"\n").Collect("0"), 1);
  EXPECT_EQ(Statement("\"" + std::string(250, 'q') + "\"\n").Collect("0"), kNotCollected);
  EXPECT_EQ(Statement("\"" + std::string(124, 'q') + "\\n\"\n").Collect("0"), 1);
  // Eleven copies of 252 bytes fit into the 3001 bytes below the high end, twelve do not.
  EXPECT_EQ(Statement(words(11, 251)).Collect("7*"), 11);
  EXPECT_EQ(Statement(words(12, 251)).Collect("7*"), kNotCollected);
  // One kind byte per argument: a hundred arguments, no more.
  EXPECT_EQ(Statement(words(100, 1)).Collect("7*"), 100);
  EXPECT_EQ(Statement(words(101, 1)).Collect("7*"), kNotCollected);
  EXPECT_EQ(Statement("\n").Collect("1?x101"), kNotCollected);
  // A slot of no known class cannot be collected.
  EXPECT_EQ(Statement("1,2\n").Collect(std::vector<ArgKind>{kInteger, 9}), kNotCollected);
}

TEST(Collector, RepeatingLastSlotIsUsedAgainForEveryFurtherArgument) {
  Statement s("X, Y, 1, 2, 3\nN");
  ASSERT_EQ(s.Collect("6 5? 4*"), 5);
  EXPECT_EQ(s.Text(1), "X");
  EXPECT_EQ(s.Text(2), "Y");
  for (int i = 3; i <= 5; ++i) {
    ASSERT_NE(s.Record(i).real_value, nullptr) << i;
    EXPECT_EQ(*s.Record(i).real_value, i - 2);
  }
  EXPECT_EQ(s.Record(6).status, kRecordBlank);
  const ArgKind kinds[] = {kName, kWord, kReal, kReal, kReal};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Kind(i), kinds[i]) << i;
  EXPECT_EQ(s.Rest(), "N");
}

TEST(Collector, SlotsAfterTheLastArgument) {
  struct Case {
    const char* source;
    const char* signature;
    int result;
    const char* rest;
  } cases[] = {
      // A required repeating slot that the statement never reaches is no missing argument ...
      {"\"p\"\nN", "0 7*", 1, "N"},
      {"\"p\"", "0 7*", 1, ""},
      // ... but one left empty before a comma is.
      {"\"p\",,x\nN", "0 7*", kNotCollected, "x\nN"},
      // An empty last slot ending at its comma: the rest of the line is dropped.
      {",5\nN", "1?", 1, "N"},
      {"a, b\nN", "0", 1, "N"},
      // A literal at the end of the input ends the reading; later optional slots are omitted.
      {"\"a\"", "0 1?", 2, ""},
  };
  for (const Case& c : cases) {
    Statement s(c.source);
    EXPECT_EQ(s.Collect(c.signature), c.result) << c.source;
    EXPECT_EQ(s.Rest(), c.rest) << c.source;
  }
  Statement empty_last(",5\n");
  ASSERT_EQ(empty_last.Collect("1?"), 1);
  EXPECT_EQ(empty_last.Record(1).status, kRecordArgument);
  EXPECT_EQ(empty_last.Text(1), "");
  EXPECT_EQ(empty_last.Record(2).status, kRecordBlank);
  EXPECT_EQ(empty_last.Kind(0), Omitted(kInteger));
}

TEST(Collector, FailureLeavesBothCursorsWhereTheyStood) {
  Statement s("1,,3\n");
  ASSERT_EQ(s.Collect("4x3 1?x5"), kNotCollected);
  EXPECT_EQ(s.file->args.cursor, 3);  // the empty second argument took record 2
  EXPECT_EQ(s.file->args.kind_cursor, 1);
}

TEST(Collector, ParenthesesAndWhatMayFollowALiteral) {
  struct Case {
    const char* source;
    const char* signature;
    int result;
    std::vector<std::string> texts;
  } cases[] = {
      {"\"a\"\r\f , 1\n", "0 1", 2, {"\"a\"", "1"}},  // control characters after the quote
      {"a), b\n", "0 0", 2, {"a)", "b"}},             // no counting: ")" is a character
      {"a), b\n", "8*", kNotCollected, {}},           // ")" below depth 0 in a counting class
      {"(a, (b)), c\n", "8*", 2, {"(a, (b))", "c"}},
  };
  for (const Case& c : cases) {
    Statement s(c.source);
    EXPECT_EQ(s.Collect(c.signature), c.result) << c.source;
    for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(s.Text(i + 1), c.texts[i]) << c.source;
  }
}

TEST(Collector, AreaBoundaries) {
  // Eleven text copies take 10 * 252 + 248 bytes below the high end of 3001, leaving 233 bytes:
  // reals are placed while at least 9 bytes remain, so 29 fit and the 30th does not.
  std::string texts = Words(10, 251) + "," + std::string(247, 'v');
  std::string reals29, reals30;
  for (int i = 0; i < 30; ++i) (i < 29 ? reals29 : reals30) += ",1";
  reals30 = reals29 + reals30;
  EXPECT_EQ(Statement(texts + reals29 + "\n").Collect("0x11 4x29"), 40);
  EXPECT_EQ(Statement(texts + reals30 + "\n").Collect("0x11 4x30"), kNotCollected);

  // After one real (8 bytes) and eleven copies of 252 bytes, 221 bytes are left: a copy of 220
  // characters reaches the low end exactly, one of 221 would reach below it.
  std::string head = "1," + Words(11, 251) + ",";
  EXPECT_EQ(Statement(head + std::string(220, 'z') + "\n").Collect("4 0x12"), 13);
  EXPECT_EQ(Statement(head + std::string(221, 'z') + "\n").Collect("4 0x12"), kNotCollected);
}

// Every command of the table collects a statement that gives each of its slots an argument of the
// slot's class, and two more for a repeating last slot: no signature holds a kind the collector
// cannot read, and a repeating slot, wherever it stands, takes every further argument.
TEST(Collector, EveryListedCommandCollectsAFullStatement) {
  auto argument = [](ArgClass kind) -> std::string {
    switch (kind) {
      case kText:
        return "\"t\"";
      case kWord:
      case kName:
      case kVariable:
        return "w";
      default:
        return "1";
    }
  };
  for (int row = 0; row < kCommandCount; ++row) {
    const CommandEntry& command = CommandAt(row);
    const int slots = command.slot_count;
    const bool repeats = slots > 0 && (command.signature[slots - 1] & kKindRepeats) != 0;
    const int given = slots + (repeats ? 2 : 0);
    std::string arguments;
    std::vector<ArgKind> kinds;
    for (int i = 0; i < given; ++i) {
      ArgClass kind = ClassOf(command.signature[std::min(i, slots - 1)]);
      arguments += (i ? ", " : "") + argument(kind);
      kinds.push_back(kind);
    }
    Statement s(arguments + "\nN");
    ASSERT_EQ(s.Collect(std::vector<ArgKind>(command.signature, command.signature + slots)), given)
        << command.keyword << " " << arguments;
    for (int i = 0; i < given; ++i) {
      EXPECT_EQ(s.Record(i + 1).status, kRecordArgument) << command.keyword << " " << i;
      EXPECT_EQ(s.Kind(i), kinds[i]) << command.keyword << " " << i;
    }
    EXPECT_EQ(s.Record(given + 1).status, kRecordBlank) << command.keyword;
    EXPECT_EQ(s.Rest(), "N") << command.keyword;
  }
}
