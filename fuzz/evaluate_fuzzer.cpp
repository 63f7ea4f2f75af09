// Fuzz target: the expression translator on arbitrary text. A file's working storage holds
// variables of every type (scalars, arrays of one, two and five dimensions, a STRING and a SLIST,
// with values); each line of the input is evaluated in turn on it, so a line may use what an
// earlier one declared. After every evaluation the verdict, the call slots, the message and the
// symbol table are checked, and the pools check their lists on every operation. A second file's
// storage evaluates every line by the parser alone: the two must agree on verdict, value, messages
// and symbol table, whether or not the first took the short way for a number or a name alone.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "expr/value_buffer.h"
#include "fuzz_checks.h"

namespace {

struct Variable {
  const char* name;
  int type;
  std::vector<int32_t> dims;
};

// One scalar and one array of four of each numeric type, and the shapes beyond them.
const std::vector<Variable>& Variables() {
  static const std::vector<Variable> variables = {
      {"c", kTypeChar, {}},       {"uc", kTypeUChar, {}},
      {"s", kTypeShort, {}},      {"us", kTypeUShort, {}},
      {"i", kTypeInt, {}},        {"ui", kTypeUInt, {}},
      {"l", kTypeLong, {}},       {"ul", kTypeULong, {}},
      {"f", kTypeFloat, {}},      {"d", kTypeDouble, {}},
      {"ca", kTypeChar, {4}},     {"uca", kTypeUChar, {4}},
      {"sa", kTypeShort, {4}},    {"usa", kTypeUShort, {4}},
      {"ia", kTypeInt, {4}},      {"uia", kTypeUInt, {4}},
      {"la", kTypeLong, {4}},     {"ula", kTypeULong, {4}},
      {"fa", kTypeFloat, {4}},    {"da", kTypeDouble, {4}},
      {"m", kTypeDouble, {3, 4}}, {"n", kTypeInt, {2, 2, 2, 2, 2}},
      {"$s", kTypeString, {16}},  {"$$l", kTypeSlist, {3, 8}},
  };
  return variables;
}

// Values the variables start with, assigned as statements assign them.
constexpr const char* kStartValues[] = {
    "c = 65",        "uc = 200",
    "s = -300",      "us = 60000",
    "i = -7",        "ui = 7",
    "l = 100000",    "ul = 4000000000",
    "f = 0.5",       "d = 2.25",
    "ca[3] = 1",     "da[0] = -1.5",
    "m[2][3] = 12",  "n[1][1][1][1][1] = 9",
    "$s = \"text\"", "$$l[2] = \"entry\"",
};

// Evaluates a copy of `text` in a buffer of exactly its size, so that a write past its end is
// caught; null when rejected.
const double* Evaluate(Evaluator& eval, std::string_view text, bool parser_alone = false,
                       ValueFaults faults = ValueFaults::kRejected) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return parser_alone ? ParseText(eval, copy.get(), faults)
                      : EvaluateText(eval, copy.get(), faults);
}

void KeepMessage(void* context, const char* message) {
  *static_cast<std::string*>(context) += message;
  *static_cast<std::string*>(context) += '\n';
}

// The storage of a file with every variable defined and given its start value.
void SetUp(FileState& file, std::string& messages, bool parser_alone) {
  for (const Variable& v : Variables()) {
    Require(DefineVariable(file.symbols, v.name, v.type, static_cast<int>(v.dims.size()),
                           v.dims.data()) == 0,
            "the variables of every type can be defined");
  }
  for (const char* text : kStartValues) {
    Require(Evaluate(file.eval, text, parser_alone) != nullptr, "the start values are accepted");
  }
  file.eval.error_hook = KeepMessage;
  file.eval.error_context = &messages;
}

// The two tables hold the same variables with the same scalar values, and the same one is current.
bool SameTables(const SymbolTable& a, const SymbolTable& b) {
  if (a.count != b.count || a.current != b.current) return false;
  if (a.current_value.type != b.current_value.type ||
      std::memcmp(&a.current_value.value, &b.current_value.value, sizeof(double)) != 0) {
    return false;
  }
  for (int i = 0; i < a.count; ++i) {
    const SymbolRecord& x = a.records[static_cast<size_t>(i)];
    const SymbolRecord& y = b.records[static_cast<size_t>(i)];
    if (std::strcmp(x.name, y.name) != 0 || x.type != y.type ||
        x.dimension_count != y.dimension_count || std::memcmp(x.value, y.value, sizeof x.value)) {
      return false;
    }
  }
  return true;
}

// The table's records are whole, and the variables defined first keep their type and stay
// scalars or arrays (a declaration may give an array other dimensions).
void CheckSymbols(SymbolTable& table) {
  Require(table.count >= 0 && table.count <= kSymbolCapacity, "the symbol count stays in bounds");
  for (int i = 0; i < table.count; ++i) {
    const SymbolRecord& record = table.records[static_cast<size_t>(i)];
    Require(std::memchr(record.name, '\0', sizeof record.name) != nullptr,
            "every name is terminated");
    if (record.name[0] == '\0') continue;
    Require(record.type >= kTypeChar && record.type <= kTypeSlist, "every type is a TypeCode");
    Require(record.dimension_count >= 0 && record.dimension_count <= kMaxDimensions,
            "every dimension count is 0 to 5");
    Require((record.dimension_count > 0) == (record.buffer != nullptr),
            "arrays, and only arrays, have value buffers");
    if (record.buffer) {
      Require(PoolPayloadSize(record.buffer) >= record.buffer_size + kBufferHeaderBytes,
              "a value buffer holds its payload");
    }
  }
  for (const Variable& v : Variables()) {
    int index = FindSymbol(table, v.name);
    Require(index >= 0, "a variable defined first is still there");
    const SymbolRecord& record = table.records[static_cast<size_t>(index)];
    Require(record.type == v.type, "a variable keeps its type");
    Require((record.dimension_count == 0) == v.dims.empty(), "a scalar stays a scalar");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckedFile storage("");
  CheckedFile reference("");
  FileState& file = *storage.file;
  Evaluator& eval = file.eval;
  std::string messages, reference_messages;
  SetUp(file, messages, false);
  SetUp(*reference.file, reference_messages, true);

  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Every other line is evaluated as statements and arguments are, where the faults of variables
  // give 0, the others as declarations are.
  bool arguments = false;
  for (;;) {
    size_t end = input.find('\n');
    messages.clear();
    reference_messages.clear();
    arguments = !arguments;
    ValueFaults faults = arguments ? ValueFaults::kZeroWhenVariable : ValueFaults::kRejected;
    const double* result = Evaluate(eval, input.substr(0, end), false, faults);
    const double* parsed = Evaluate(reference.file->eval, input.substr(0, end), true, faults);
    Require(result == nullptr || result == &eval.result, "an accepted text gives its result");
    Require(result == nullptr || eval.error_count == 0, "an accepted text has no syntax error");
    Require(eval.call_slots.count <= kCallSlotCapacity, "the call slots stay in bounds");
    Require(std::memchr(eval.message.data(), '\0', eval.message.size()) != nullptr,
            "the message is terminated");
    Require((result == nullptr) == (parsed == nullptr) &&
                (!result || std::memcmp(result, parsed, sizeof(double)) == 0) &&
                messages == reference_messages && SameTables(file.symbols, reference.file->symbols),
            "the short way evaluates as the parser alone does");
    CheckSymbols(file.symbols);
    PoolCheck(file.pools, nullptr);
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
