// The expression lexer: cuts the text being evaluated into tokens in place, ending each name with
// a NUL written over the character behind it (which it keeps as the pushed-back character), and
// reads the raw text of string literals and COPSIZE type names with escape processing.
#pragma once

struct Evaluator;
union SemanticValue;

// The next token from the input position: a TokenKind of the grammar or a single character.
// Sets the number, text or type form of `value` for NUMBER, NAME and the keywords.
int NextToken(Evaluator& evaluator, SemanticValue& value);

// The raw text from the input position up to `delimiter`, NUL-terminated in place, with escapes
// rewritten; the delimiter becomes the pushed-back character. An unterminated text gives "" and
// leaves the input position where it was.
const char* ReadRawText(Evaluator& evaluator, char delimiter);
