// Plain arithmetic evaluated without the parser: numbers, names, subscripted names, function
// calls, parentheses, the prefix signs and ~, the operators ^ * / % + - < > == and one leading
// assignment. Its values, messages and symbol table actions are the grammar's own, taken when the
// parser takes them; a text it does not read to its end is left to the parser.
#pragma once

struct Evaluator;

enum class ArithmeticVerdict {
  kForTheParser,  // not plain arithmetic: the parser reads the text from its start
  kAccepted,      // the value is in the evaluator's result
  kRejected,      // an action failed (its message reported), as the parser would have stopped
};

// Before it leaves a text to the parser it has taken only actions that the parser takes again with
// the same effect: loads, subscripts and function calls that did not fail. It does not write into
// the text.
ArithmeticVerdict EvaluateArithmetic(Evaluator& evaluator, const char* text);
