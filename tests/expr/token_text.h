// The tokens of a text written out one after another, for tables of lexer cases.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "expr/lexer.h"
#include "grammar.tab.h"

// The tokens of `text` written out, up to and including END.
inline std::string Tokens(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Evaluator e;
  e.input = buffer.data();
  std::string out;
  for (int guard = 0; guard < 100; ++guard) {
    SemanticValue value{};
    int token = NextToken(e, value);
    if (!out.empty()) out += ' ';
    switch (token) {
      case TOKEN_NUMBER: {
        char number[64];
        std::snprintf(number, sizeof number, "%.17g", value.number);
        out += number;
        break;
      }
      case TOKEN_NAME:
        out += std::string("name:") + value.text;
        break;
      case TOKEN_TYPE:
        out += "TYPE" + std::to_string(value.type);
        break;
      case TOKEN_ARRAY:
        out += "ARRAY";
        break;
      case TOKEN_SIZEOF:
        out += "SIZEOF";
        break;
      case TOKEN_COPSIZE:
        out += "COPSIZE";
        break;
      case TOKEN_EQ:
        out += "==";
        break;
      case TOKEN_END:
        return out + "END";
      default:
        out += std::string("'") + static_cast<char>(token) + "'";
    }
  }
  return out + " (no END)";
}
