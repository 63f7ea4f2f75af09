// A file's whole conversion state around an in-memory source, for tests of the pieces that read
// the source (classifier, collector, handlers) without the shell.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "convert/file_state.h"

struct MemoryFile {
  ConverterState run;
  Writer out;
  std::string bytes;  // the source, which the reader views
  std::unique_ptr<FileState> file = std::make_unique<FileState>(run, ConversionInputs{}, out);

  explicit MemoryFile(std::string_view source = "") : bytes(source) {
    LoadSource(file->source, bytes);
    SetUpFileState(*file);
  }
  // What is left of the source, read through the character reader.
  std::string Rest() {
    std::string rest;
    for (int c; (c = GetSourceChar(file->source)) != -1;) rest.push_back(static_cast<char>(c));
    return rest;
  }
};
