/*
 * Builds a macro source from a seed by appending weighted random statements to one string.
 * GenerateSource sets the seed, line ending and label spacing, writes the header that defines the
 * variables, then calls Statement until the text is long enough. Statement writes a label when one
 * is due and otherwise hands over to a writer for one kind of statement, which puts its arguments
 * together from the expression helpers. The writers share one random state, so a draw added,
 * dropped or moved changes the text that follows.
 */
#include "corpus.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// splitmix64: small, fast and the same on every machine.
struct Random {
  uint64_t state;
  uint64_t Next() {
    // The state moves on by a fixed odd step and the mixing works on a copy, so any seed will do,
    // 0 included.
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. n must be above 0: with 0 the remainder divides by zero, and a negative n
  // becomes a huge unsigned one.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // Chance(15) holds for the draws 0 to 14, so 15 times in 100 on average; Chance(0) never holds.
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(N)))];
  }
};

// The variables every generated program declares or assigns in its first lines; expressions only
// use these, so that no value is undefined where a statement needs one.
constexpr std::array<std::string_view, 21> kScalars = {
    "x",     "y",     "z",      "r",      "w",      "h",      "a",
    "x1",    "y1",    "x2",     "y2",     "width",  "height", "radius",
    "depth", "angle", "x_base", "y_base", "hole_r", "pitch",  "offset"};
// The lists in Header and Rare hold exactly this many values, and Index is called with it, so a
// change here means new lists there as well.
constexpr int kPointCount = 12;   // pts[12]
constexpr int kCornerCount = 4;   // corner[4]
constexpr int kLengthCount = 10;  // len[10]
constexpr std::array<std::string_view, 8> kFunctions1 = {"sin",  "cos",   "abs",  "sqrt",
                                                         "atan", "floor", "ceil", "tan"};
constexpr std::array<std::string_view, 3> kFunctions2 = {"atan2", "hypot", "pow"};
constexpr std::array<std::string_view, 8> kLabelStems = {"OUTLINE", "HOLES", "LOOP", "PART",
                                                         "NEXT",    "DONE",  "SUB",  "DIMS"};
constexpr std::array<std::string_view, 10> kWords = {
    "bracket", "plate", "hole", "centre", "outline", "flange", "slot", "gear", "rib", "boss"};
constexpr std::array<std::string_view, 8> kRemarks = {
    "draw the outer outline of the",    "the holes are spaced evenly around the",
    "move to the next position on the", "dimensions are in inches unless noted on the",
    "check the clearance of the",       "mirror the profile about the centre line of the",
    "the fillet radius matches the",    "bolt circle for the"};
constexpr std::array<std::string_view, 6> kSettings = {"grid", "snap", "ortho",
                                                       "fill", "axes", "coords"};
constexpr std::array<std::string_view, 4> kDropped = {"iREDRAW", "rLNENDP", "iAUTO", "uMACEND"};

struct Generator {
  Random random{0};
  std::string out;
  // Goes up with each call of Line, label lines included; a bare EndLine leaves it alone.
  size_t statements = 0;
  int labels = 0;
  size_t next_label_at = 0;
  size_t label_spacing = 0;
  bool crlf = false;

  void Put(std::string_view text) { out.append(text); }
  void EndLine() { Put(crlf ? "\r\n" : "\n"); }
  void Line(std::string_view text) {
    Put(text);
    EndLine();
    ++statements;
  }

  // A number as a macro writes one: integers, a few decimals, now and then negative.
  std::string Number(bool may_be_negative = true) {
    char buffer[32];
    // Of 20 kinds, 0 to 7 give an integer below 20, the next five one decimal, four more two
    // decimals and the last three four decimals, with whole parts below 400. The longest result,
    // such as -399.9999, is far shorter than the buffer.
    int kind = random.Below(20);
    int whole = random.Below(kind < 8 ? 20 : 400);
    const char* sign = may_be_negative && random.Chance(15) ? "-" : "";
    if (kind < 8) {
      std::snprintf(buffer, sizeof buffer, "%s%d", sign, whole);
    } else if (kind < 13) {
      std::snprintf(buffer, sizeof buffer, "%s%d.%d", sign, whole, random.Below(10));
    } else if (kind < 17) {
      std::snprintf(buffer, sizeof buffer, "%s%d.%02d", sign, whole, random.Below(100));
    } else {
      std::snprintf(buffer, sizeof buffer, "%s%d.%04d", sign, whole, random.Below(10000));
    }
    return buffer;
  }

  std::string Index(int count) { return std::to_string(random.Below(count)); }

  // Four in ten are numbers, four scalars, and one each an element of pts and len. No operand has
  // a sign, so Expression can put one after a minus without writing two in a row.
  std::string Operand() {
    int kind = random.Below(10);
    if (kind < 4) return Number(false);
    if (kind < 8) return std::string(random.Pick(kScalars));
    if (kind == 8) return "pts[" + Index(kPointCount) + "]";
    return "len[" + Index(kLengthCount) + "]";
  }

  // An expression that the translator accepts: no division by a variable, functions only on
  // arguments inside their domain.
  std::string Expression(int depth = 0) {
    // From depth 2 on, kinds 6 to 9 are shut out, and with them the calls back into Expression. A
    // start at depth 0 thus nests at most two further levels.
    int kind = random.Below(depth > 1 ? 6 : 10);
    if (kind < 3) return Number();
    if (kind < 5) return Operand();
    if (kind == 5) {
      static constexpr std::array<std::string_view, 3> kOperators = {" + ", " - ", " * "};
      return Operand() + std::string(random.Pick(kOperators)) + Operand();
    }
    // The divisor runs from 2 to 10, so it cannot be zero.
    if (kind == 6) return Operand() + " / " + std::to_string(2 + random.Below(9));
    if (kind == 7) {
      std::string_view f = random.Pick(kFunctions1);
      std::string inner = Expression(depth + 1);
      // Whatever inner comes to, the argument of sqrt is at least 1.
      if (f == "sqrt") return "sqrt(abs(" + inner + ") + 1)";
      // inner is thrown away here, but its draws are already spent. The argument is a whole number
      // from 0 to 79.
      if (f == "tan") return "tan(" + std::to_string(random.Below(80)) + ")";
      return std::string(f) + "(" + inner + ")";
    }
    if (kind == 8) {
      std::string_view f = random.Pick(kFunctions2);
      // With the fixed exponent 2, a zero or negative base is still inside the domain.
      if (f == "pow") return "pow(" + Operand() + ", 2)";
      return std::string(f) + "(" + Expression(depth + 1) + ", " + Operand() + ")";
    }
    return "(" + Expression(depth + 1) + ") * " + Number(false);
  }

  // The coordinates of entity commands: mostly plain numbers and variables.
  std::string Coordinate() {
    int kind = random.Below(10);
    if (kind < 5) return Number();
    if (kind < 7) return std::string(random.Pick(kScalars));
    return Expression(1);
  }

  std::string Coordinates(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += random.Chance(90) ? ", " : ",";
      text += Coordinate();
    }
    return text;
  }

  // Up to `count` attribute arguments, some left empty.
  std::string Attributes(int count) {
    // Each argument brings its own leading comma, so the result can be appended straight to the
    // arguments before it, even when it is empty. With three given and the second left blank it
    // reads ", 5, , 12".
    std::string text;
    int given = random.Below(count + 1);
    for (int i = 0; i < given; ++i) {
      text += ", ";
      if (!random.Chance(20)) text += std::to_string(random.Below(16));
    }
    return text;
  }

  std::string Text() {
    std::string text = "\"";
    text += random.Pick(kWords);
    // The backslashes go into the macro source itself, so an inner quote is written with one
    // before it and does not end the string.
    if (random.Chance(30)) text += " \\\"" + std::string(random.Pick(kWords)) + "\\\"";
    if (random.Chance(20)) text += "\\n";
    if (random.Chance(10)) text += "\\t" + std::to_string(random.Below(100));
    text += "\"";
    return text;
  }

  // The indentation of the block being written: none, three blanks or a tab, chosen at each label.
  std::string_view block_indent = "";
  std::string Indent() { return std::string(random.Chance(90) ? block_indent : ""); }

  // The number picks the stem and is also appended: 0 gives OUTLINE0 and 9 gives HOLES9. As each
  // number is used for one label, no two labels share a name.
  std::string LabelName(int number) {
    return std::string(kLabelStems[static_cast<size_t>(number) % kLabelStems.size()]) +
           std::to_string(number);
  }

  // A label that an earlier statement defined, or one still to come: GOTO never checks.
  std::string AnyLabel() { return LabelName(random.Below(labels + 3)); }

  // Must come before any other statement, since the writers below use these names and array sizes
  // without declaring them.
  void Header() {
    Line("REM " + std::string(random.Pick(kWords)) + " drawing, generated for the benchmark");
    Line("INT i, n");
    Line("DOUBLE d, len[" + std::to_string(kLengthCount) + "]");
    Line("STRING $name[20], $msg[40]");
    Line("ARRAY pts[" + std::to_string(kPointCount) + "] = {0, 0, 4, 0, 4, 2, 0, 2, 1, 1, 3, 1}");
    Line("ARRAY corner[" + std::to_string(kCornerCount) + "] = {0, 0, 4, 2}");
    for (std::string_view name : kScalars) {
      Line(std::string(name) + " = " + Number(false) + (random.Chance(50) ? "" : " + 1"));
    }
    Line("n = 6");
  }

  void Entity() {
    std::string indent = Indent();
    // The limits are cumulative: 30 in 100 are LINE, 25 CIRCLE, 15 ARC and so on.
    int kind = random.Below(100);
    if (kind < 30) {
      Line(indent + (random.Chance(80) ? "LINE " : "line ") + Coordinates(6) + Attributes(3));
    } else if (kind < 55) {
      Line(indent + "CIRCLE " + Coordinates(3) + ", " + Operand() + Attributes(4));
    } else if (kind < 70) {
      Line(indent + "ARC " + Coordinates(4) + ", " + std::to_string(random.Below(360)) + ", " +
           std::to_string(random.Below(360)) + Attributes(4));
    } else if (kind < 80) {
      Line(indent + "POINT " + Coordinates(3) + Attributes(3));
    } else if (kind < 86) {
      Line(indent + "POLYGON " + std::to_string(1 + random.Below(2)) + ", " +
           std::to_string(random.Below(9)) + ", n, pts" + Attributes(3));
    } else if (kind < 92) {
      Line(indent + "NOTE " + Coordinates(2) + ", " + Text() + ", " + Number(false));
    } else if (kind < 96) {
      Line(indent + "VPOLYGON 2, " + std::to_string(random.Below(9)) + ", 3, corner, " +
           Number(false));
    } else {
      Line(indent + "XHATCH 4, " + std::to_string(random.Below(4)) + ", pts, " +
           std::to_string(random.Below(10)));
    }
  }

  void Setting() {
    switch (random.Below(8)) {
      case 0:
        Line("SET " + std::string(random.Pick(kSettings)) + (random.Chance(50) ? ", on" : ", 1"));
        break;
      case 1:
        Line("LEVELS " + std::to_string(random.Below(16)) + ", " +
             std::to_string(random.Below(16)));
        break;
      case 2:
        Line("SCALE " + Number(false) + ", " + Number(false) + ", " + Number(false));
        break;
      case 3:
        Line("WINDOW 0, 0, " + Coordinates(2));
        break;
      case 4:
        Line(random.Chance(50) ? "AUTO" : "REDRAW");
        break;
      case 5:
        Line("SETCUR " + Coordinates(2));
        break;
      case 6:
        Line("CLS");
        break;
      default:
        Line("SETNOTE " + std::to_string(random.Below(4)) + ", " + std::to_string(random.Below(4)) +
             ", " + std::to_string(random.Below(4)));
        break;
    }
  }

  void Prompt() {
    switch (random.Below(6)) {
      case 0:
        Line("GETINT \"Count\", " + std::to_string(random.Below(10)) + ", n");
        break;
      case 1:
        Line("GETFLT \"Radius\", " + Number(false) + ", r, \"Small\", , \"Large\"");
        break;
      case 2:
        Line("GETPOS \"Where\", " + std::to_string(random.Below(3)));
        break;
      case 3:
        Line("GETSTR \"Name\", \"none\", s");
        break;
      case 4:
        // Line appends its text as it is, so %d and %f reach the source unformatted, and the
        // newline as a backslash and an n.
        Line("PRINT \"%d holes at %f\\n\", n, r");
        break;
      default:
        Line("PROMPT \"Pick the " + std::string(random.Pick(kWords)) + "\"");
        break;
    }
  }

  void Assignment() {
    std::string indent = Indent();
    int kind = random.Below(10);
    if (kind < 6) {
      Line(indent + std::string(random.Pick(kScalars)) + " = " + Expression());
    } else if (kind < 8) {
      Line(indent + "pts[" + Index(kPointCount) + "] = " + Expression());
    } else if (kind == 8) {
      Line(indent + "len[" + Index(kLengthCount) + "] = " + Expression());
    } else {
      Line(indent + "$name = \"" + std::string(random.Pick(kWords)) + "\"");
    }
  }

  void Flow() {
    // IF takes two of the five cases. The indented GOTO is a draw of its own, so what follows an
    // IF can be any kind of statement.
    switch (random.Below(5)) {
      case 0:
      case 1:
        Line("IF " + Operand() + (random.Chance(50) ? " > " : " == ") + Number(false));
        break;
      case 2:
        Line("   GOTO " + AnyLabel());
        break;
      case 3:
        Line("DOSUB " + AnyLabel());
        break;
      default:
        Line("ON n GOTO " + AnyLabel() + ", " + AnyLabel());
        break;
    }
  }

  void Remark() {
    std::string subject(random.Pick(kWords));
    switch (random.Below(4)) {
      case 0:
        Line("REM " + std::string(random.Pick(kRemarks)) + " " + subject);
        break;
      case 1:
        Line(Indent() + "rem next " + subject);
        break;
      default:
        Line(Indent() + "// " + std::string(random.Pick(kRemarks)) + " " + subject);
        break;
    }
  }

  void Rare() {
    switch (random.Below(6)) {
      case 0:
        Line("#LINE " + std::to_string(1 + random.Below(900)) + " \"part.tvs\"");
        break;
      case 1:
        Line("ARRAY corner[" + std::to_string(kCornerCount) + "] = {" + Number() + ", " + Number() +
             ", " + Number() + ", " + Number() + "}");
        break;
      case 2:
        Line(std::string(random.Pick(kDropped)));
        break;
      case 3:
        // A statement continued on the next line.
        Put("CIRCLE " + Coordinates(3) + ", r, 2, \\");
        // EndLine rather than Line, so that the two halves count as one statement; the backslash
        // has to be the last character before the line ending.
        EndLine();
        Line("3, 4");
        break;
      case 4:
        Line("VIEW " + std::to_string(1 + random.Below(9)) + ", 1, 0, 0, 0, 1, 0, 0, 0, 1");
        break;
      default:
        Line("ARRAY pts[" + std::to_string(kPointCount) + "] = {");
        Line("  1, 2, 3, 4, 5, 6,");
        Line("  6, 5, 4, 3, 2, 1 }");
        break;
    }
  }

  void Statement() {
    if (out.size() >= next_label_at) {
      std::string label = ":";
      label += LabelName(labels++);
      if (random.Chance(30)) label += " the next part";
      Line(label);
      // Three blanks are listed twice, so half the blocks get them, a quarter a tab and a quarter
      // nothing.
      static constexpr std::array<std::string_view, 4> kIndents = {"", "   ", "   ", "\t"};
      block_indent = random.Pick(kIndents);
      next_label_at = out.size() + label_spacing;
      return;
    }
    // Cumulative again: 38 in 100 are entities, 24 assignments, 8 settings, 6 prompts, 8 jumps or
    // conditions, 8 remarks, 5 blank lines and 3 rare forms.
    int kind = random.Below(100);
    if (kind < 38) {
      Entity();
    } else if (kind < 62) {
      Assignment();
    } else if (kind < 70) {
      Setting();
    } else if (kind < 76) {
      Prompt();
    } else if (kind < 84) {
      Flow();
    } else if (kind < 92) {
      Remark();
    } else if (kind < 97) {
      EndLine();  // a blank line
    } else {
      Rare();
    }
  }
};

// At most this many labels in a file, however large: the label table holds a few hundred.
constexpr size_t kLabelsPerFile = 250;
// Keeps labels sparse in small sources: 2048 bytes would give 2048 / 250 = 8 bytes between labels,
// which is raised to 600.
constexpr size_t kMinimumLabelSpacing = 600;

}  // namespace

CorpusSource GenerateSource(const CorpusOptions& options) {
  Generator g;
  // Seed and line ending have to be set before Header, which already uses both.
  g.random.state = options.seed;
  g.crlf = options.crlf;
  g.out.reserve(options.bytes + 256);
  g.label_spacing = options.bytes / kLabelsPerFile;
  if (g.label_spacing < kMinimumLabelSpacing) g.label_spacing = kMinimumLabelSpacing;
  g.Header();
  // The first label comes after half a spacing. The size is tested before each statement, so the
  // text ends with the one that reaches it, and the header is written whole even when bytes is
  // smaller.
  g.next_label_at = g.out.size() + g.label_spacing / 2;
  while (g.out.size() < options.bytes) g.Statement();
  return {std::move(g.out), g.statements};
}
