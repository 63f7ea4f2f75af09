// tvsl_corpus: writes benchmark sources and, with --check, makes sure each converts to its end.
//   tvsl_corpus [--seed N] [--crlf] [--check] --bytes N FILE
//   tvsl_corpus [--seed N] [--check] --files COUNT --bytes N DIRECTORY
// Many files are named small_00000.tvs, small_00001.tvs, ... and every fourth one has CR LF lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "conversion_check.h"
#include "corpus.h"

namespace {

constexpr char kUsage[] =
    "usage: tvsl_corpus [--seed N] [--crlf] [--check] --bytes N FILE\n"
    "       tvsl_corpus [--seed N] [--check] --files COUNT --bytes N DIRECTORY\n";

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

// Writes one source; false (reported) when it cannot be written or does not convert to its end.
bool Produce(const CorpusOptions& options, const std::string& path, bool check,
             size_t& statements) {
  CorpusSource source = GenerateSource(options);
  statements += source.statements;
  if (check) {
    ConversionCheck result = CheckConversion(source.text);
    if (!result.complete) {
      std::fprintf(stderr, "%s does not convert to its end: %s\n", path.c_str(),
                   result.problem.c_str());
      return false;
    }
  }
  if (!WriteFile(path, source.text)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CorpusOptions options;
  bool check = false;
  long files = 0;
  const char* target = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool has_value = i + 1 < argc;
    if (arg == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--bytes" && has_value) {
      options.bytes = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--files" && has_value) {
      files = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--crlf") {
      options.crlf = true;
    } else if (arg == "--check") {
      check = true;
    } else if (!target && arg[0] != '-') {
      target = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (!target) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  size_t statements = 0;
  if (files <= 0) {
    if (!Produce(options, target, check, statements)) return 1;
    std::printf("%s: %zu bytes, %zu statements\n", target, options.bytes, statements);
    return 0;
  }
  for (long n = 0; n < files; ++n) {
    CorpusOptions one = options;
    one.seed = options.seed * 1000003 + static_cast<uint64_t>(n);
    one.crlf = n % 4 == 3;
    char name[32];
    std::snprintf(name, sizeof name, "/small_%05ld.tvs", n);
    if (!Produce(one, std::string(target) + name, check, statements)) return 1;
  }
  std::printf("%s: %ld files of %zu bytes, %zu statements\n", target, files, options.bytes,
              statements);
  return 0;
}
