#include "convert/convert_file.h"

#include <cstring>
#include <memory>

#include "convert/file_state.h"
#include "convert/dispatch.h"
#include "source/classifier.h"
#include "source/collector.h"
#include "source/command_table.h"

namespace {
constexpr char kHeaderMarker[8] = {'T', 'a', 'r', 'v', 'i', 'n', '\0', '\0'};
constexpr int kPoolGrowth = 4096;
}  // namespace

void SetUpFileState(FileState& file) {
  file.g3buf = PoolCreate(file.pools, "G3buf", kPoolGrowth);
  file.vbuf = PoolCreate(file.pools, "Vbuf", kPoolGrowth);
  file.symbols.vbuf = file.vbuf;
  file.eval.symbols = &file.symbols;
  file.args.area = static_cast<char*>(PoolAllocTagged(file.g3buf, kArgumentAreaSize, "cl_setup"));
}

void CheckSourceHeader(FileState& file) {
  ResetSourceInput(file.source);
  char buffer[8];
  for (int i = 0; i < 7; ++i) buffer[i] = static_cast<char>(GetRawSourceChar(file.source));
  buffer[7] = '\0';
  if (std::memcmp(buffer, kHeaderMarker, 7) != 0) SeekSource(file.source, 0, SEEK_SET);
}

void StatementLoop(FileState& file) {
  file.source.line = 1;
  for (;;) {
    file.out.source_line = file.source.line;
    int row = ClassifyStatement(file);
    if (row == -1) return;
    if (row < 0) continue;
    const CommandEntry& entry = CommandAt(row);
    int count = CollectArguments(file, entry.slot_count, entry.signature);
    if (count < 0) {
      if (file.statement_text[0]) Write(file.out, " %s\n", file.statement_text.data());
      continue;
    }
    ConvertStatement(file, entry, count);
  }
}

FileRecord ConvertFile(ConverterState& run, const ConversionInputs& inputs,
                       std::string_view source_bytes, Writer& out) {
  auto file = std::make_unique<FileState>(run, inputs, out);
  LoadSource(file->source, source_bytes);
  out.crlf = UsesCrlf(file->source.data);
  SetUpFileState(*file);
  CheckSourceHeader(*file);
  StatementLoop(*file);
  return FileRecord{};
}

std::string ConvertText(ConverterState& run, std::string_view source_bytes,
                        const ConversionInputs& inputs) {
  Writer out;
  ConvertFile(run, inputs, source_bytes, out);
  return out.buffer;
}
