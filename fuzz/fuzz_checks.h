// What the fuzz targets share: the check that ends the run on a broken property, and a file's
// working storage whose pools check their lists after every operation and end the run on a fault.
#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "convert/file_state.h"
#include "pool/pool.h"

// Ends the run (the fuzzer saves the input) when `holds` is false; `what` names the property.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  __builtin_trap();
}

// The pool's consistency check reports a fault: nothing may go on after it.
inline void TrapOnPoolFault(void*, const PoolHeap* pool, const char* message) {
  std::fprintf(stderr, "pool %s: %s\n", PoolName(pool), message);
  __builtin_trap();
}

// A file's working storage as SetUpFileState makes it, around `source`, with PoolDebug on.
struct CheckedFile {
  ConverterState run;
  Writer out;
  std::unique_ptr<FileState> file = std::make_unique<FileState>(run, ConversionInputs{}, out);

  explicit CheckedFile(std::string_view source) {
    file->pools.debug = true;
    file->pools.check_hook = TrapOnPoolFault;
    LoadSource(file->source, source);
    SetUpFileState(*file);
  }
};
