// Micro-benchmarks of the pieces every statement goes through: the translator on typical
// arguments, the collector on typical statements, the command and variable lookups, and the
// writer's fragments.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/writer.h"
#include "convert/file_state.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"
#include "source/classifier.h"
#include "source/collector.h"
#include "source/command_table.h"

namespace {

// A file's conversion state with the variables the typical texts use.
struct Conversion {
  ConverterState run;
  Writer out;
  std::string bytes;
  // Built from run and out, so both must stay declared above it; destruction runs in reverse, so
  // the file's state goes before them.
  std::unique_ptr<FileState> file = std::make_unique<FileState>(run, ConversionInputs{}, out);

  // The source is loaded and the state set up before the first evaluation, because the start
  // values are stored through the file's own evaluator.
  Conversion() {
    LoadSource(file->source, bytes);
    SetUpFileState(*file);
    // Order matters for n and pts: INT n comes before n = 6, so the assignment meets a declared
    // variable.
    for (const char* text :
         {"x = 1.5", "y = 2", "r = 0.75", "width = 12", "INT n", "n = 6", "ARRAY pts[12] = {1}"}) {
      Evaluate(text);
    }
  }
  // Evaluates a writable copy. The copy starts zeroed and at most size - 1 characters go in, so it
  // is terminated even when a long text is cut. An accepted text returns a pointer to the
  // evaluator's own result, which outlives the copy but changes with the next evaluation; a
  // rejected one returns null.
  const double* Evaluate(const char* text) {
    StatementText copy{};
    std::strncpy(copy.data(), text, copy.size() - 1);
    return EvaluateText(file->eval, copy.data());
  }
};

void BM_EvaluateText(benchmark::State& state, const char* text) {
  Conversion c;
  StatementText copy{};
  size_t length = std::strlen(text);
  for (auto _ : state) {
    // Copied afresh in each pass, since the evaluator gets a writable buffer. The length is not
    // checked here, so a captured text and its terminator must fit a StatementText.
    std::memcpy(copy.data(), text, length + 1);
    benchmark::DoNotOptimize(EvaluateText(c.file->eval, copy.data()));
  }
}
// A number or a name alone can take the evaluator's short way past the parser, so compare these
// cases with sum and function to see what parsing costs.
BENCHMARK_CAPTURE(BM_EvaluateText, number, "12.5");
BENCHMARK_CAPTURE(BM_EvaluateText, negative, "-3");
BENCHMARK_CAPTURE(BM_EvaluateText, name, "width");
BENCHMARK_CAPTURE(BM_EvaluateText, element, "pts[3]");
BENCHMARK_CAPTURE(BM_EvaluateText, sum, "x1 + 2.5");
BENCHMARK_CAPTURE(BM_EvaluateText, function, "sqrt(abs(r) + 1) * 2");
// The variable keeps its value between passes: x starts at 1.5 and grows by 12 / 2 = 6, giving
// 7.5, then 13.5.
BENCHMARK_CAPTURE(BM_EvaluateText, assignment, "x = x + width / 2");

// Classifies and collects one statement, as the statement loop does before converting it.
void BM_CollectStatement(benchmark::State& state, const char* statement) {
  Conversion c;
  c.bytes = statement;
  FileState& file = *c.file;
  StatementInput in = StatementInputOf(file);
  for (auto _ : state) {
    // Collecting reads to the line's end, so each pass loads the text again to start from its
    // first character.
    LoadSource(file.source, c.bytes);
    // Classifying comes first: its row selects the slot count and signature that the collector
    // works by.
    const CommandEntry& entry =
        CommandAt(ClassifyStatement(in, file.args, file.labels, nullptr).row);
    benchmark::DoNotOptimize(CollectArguments(file.source, file.args, file.statement_text,
                                              file.eval, entry.slot_count, entry.signature));
    // Keeps output from piling up over the passes.
    c.out.buffer.clear();
  }
}
BENCHMARK_CAPTURE(BM_CollectStatement, circle, "CIRCLE 12.5, y, 0, r, 3\n");
BENCHMARK_CAPTURE(BM_CollectStatement, line, "   LINE 0, 0, 0, width / 2, 4.25, 0, 1, 2\n");
BENCHMARK_CAPTURE(BM_CollectStatement, note, "NOTE x, y, \"Bracket \\\"A\\\"\\n\", 0.25\n");
BENCHMARK_CAPTURE(BM_CollectStatement, polygon, "POLYGON 2, 5, n, pts, 1\n");
BENCHMARK_CAPTURE(BM_CollectStatement, getint, "GETINT \"Count\", 1, n\n");

void BM_FindCommand(benchmark::State& state) {
  const std::array<const char*, 8> words = {"CIRCLE", "line", "Arc",    "POLYGON",
                                            "NOTE",   "SET",  "GETPOS", "width"};
  size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index only because there are eight words, a power of two; another count
    // needs another wrap.
    benchmark::DoNotOptimize(FindCommand(words[i++ & 7]));
  }
}
BENCHMARK(BM_FindCommand);

void BM_FindSymbol(benchmark::State& state) {
  PoolRegistry pools;
  SymbolTable table;
  table.vbuf = PoolCreate(pools, "Vbuf", 4096);
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) {
    names.push_back("variable_" + std::to_string(i));
    DefineVariable(table, names.back().c_str(), kTypeDouble, 0, nullptr);
  }
  size_t i = 0;
  for (auto _ : state) {
    // Cycles through all 60 names, so the time averages over every position in the table.
    benchmark::DoNotOptimize(FindSymbol(table, names[i++ % names.size()].c_str()));
  }
}
BENCHMARK(BM_FindSymbol);

// A converted CIRCLE as the converters write it: keyword, arguments, the attribute tail.
void BM_WriterStatement(benchmark::State& state) {
  std::FILE* sink = std::fopen("/dev/null", "wb");
  Writer out;
  out.file = sink;
  for (auto _ : state) {
    StartStatement(out, 10);
    WriteText(out, "CIRCLE ");
    Write<"%s">(out, "12.5");
    for (const char* argument : {"y", "0", "r"}) Write<", %s">(out, argument);
    WriteText(out, ", 0");
    Write<", %s">(out, "3");
    WriteText(out, kLineEnd);
  }
  // Must come before the close, while the writer can still pass its buffered text to the sink.
  FlushWriter(out);
  std::fclose(sink);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 29);
}
BENCHMARK(BM_WriterStatement);

}  // namespace

BENCHMARK_MAIN();
