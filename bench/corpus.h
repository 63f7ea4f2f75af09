// The benchmark corpus: deterministic macro sources in the old dialect with the statement mix of
// real programs (entities with expressions, settings, prompts, declarations, labels, remarks,
// jumps), each of which converts to its last line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct CorpusOptions {
  uint64_t seed = 1;
  size_t bytes = 1 << 20;  // the source ends with the first statement that reaches this size
  bool crlf = false;       // every line ends in CR LF
};

struct CorpusSource {
  std::string text;
  size_t statements = 0;  // statements written, blank lines not counted
};

// The same options always give the same bytes.
CorpusSource GenerateSource(const CorpusOptions& options);
