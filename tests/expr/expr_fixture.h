// An evaluator wired to its own symbol table and Vbuf pool, with the messages of each evaluation
// collected through the error hook, and tables of text, verdict, value and message run on it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"

constexpr bool kAccepted = true;
constexpr bool kRejected = false;

struct ExprCase {
  const char* text;
  bool accepted;
  double value;         // when accepted
  const char* message;  // the one message, or "" for none
};

inline std::ostream& operator<<(std::ostream& out, const ExprCase& c) {
  return out << '"' << c.text << '"';
}

class ExprTest : public ::testing::Test {
 protected:
  struct Outcome {
    bool accepted;
    double value;
    std::vector<std::string> messages;
  };

  void SetUp() override {
    symbols.vbuf = PoolCreate(pools, "Vbuf", 4096);
    ASSERT_NE(symbols.vbuf, nullptr);
    eval.symbols = &symbols;
    eval.error_hook = [](void* context, const char* message) {
      static_cast<std::vector<std::string>*>(context)->push_back(message);
    };
    eval.error_context = &messages;
  }

  // Evaluates a copy of `text`; the copy stays in `buffer` for inspection.
  Outcome Evaluate(const std::string& text) {
    messages.clear();
    buffer.assign(text.begin(), text.end());
    buffer.push_back('\0');
    const double* result = EvaluateText(eval, buffer.data(), faults);
    return {result != nullptr, result ? *result : 0.0, messages};
  }

  // Runs the cases in order on the one evaluator, so that earlier cases may declare what later
  // ones use.
  void Run(const std::vector<ExprCase>& cases) {
    for (const ExprCase& c : cases) {
      Outcome outcome = Evaluate(c.text);
      EXPECT_EQ(outcome.accepted, c.accepted) << c;
      if (c.accepted && outcome.accepted) {
        EXPECT_EQ(outcome.value, c.value) << c;
      }
      std::vector<std::string> expected;
      if (c.message[0] != '\0') expected.push_back(c.message);
      EXPECT_EQ(outcome.messages, expected) << c;
    }
  }

  PoolRegistry pools;
  SymbolTable symbols;
  Evaluator eval;
  ValueFaults faults = ValueFaults::kRejected;  // the rule Evaluate passes on
  std::vector<std::string> messages;
  std::vector<char> buffer;
};
