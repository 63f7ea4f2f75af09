#include "convert/convert_file.h"

#include <cstring>
#include <memory>

#include "convert/dispatch.h"
#include "convert/file_state.h"
#include "source/classifier.h"
#include "source/collector.h"
#include "source/command_table.h"

namespace {
constexpr char kHeaderMarker[8] = {'T', 'a', 'r', 'v', 'i', 'n', '\0', '\0'};
constexpr int kPoolGrowth = 4096;
// The report of a statement whose arguments cannot be collected: the text of the last argument
// read, after a blank, in place of the statement. Deliberate: converted files have it.
constexpr char kUncollectedStatement[] = " %s\n";
}  // namespace

void SetUpFileState(FileState& file) {
  file.g3buf = PoolCreate(file.pools, "G3buf", kPoolGrowth);
  file.vbuf = PoolCreate(file.pools, "Vbuf", kPoolGrowth);
  file.symbols.vbuf = file.vbuf;
  file.eval.symbols = &file.symbols;
  file.args.area = static_cast<char*>(PoolAllocTagged(file.g3buf, kArgumentAreaSize, "cl_setup"));
}

void CheckSourceHeader(SourceReader& source) {
  char buffer[8];
  for (int i = 0; i < 7; ++i) buffer[i] = static_cast<char>(GetRawSourceChar(source));
  buffer[7] = '\0';
  if (std::memcmp(buffer, kHeaderMarker, 7) != 0) SeekSource(source, 0);
}

void StatementLoop(FileState& file) {
  StatementInput in = StatementInputOf(file);
  file.source.line = 1;
  for (;;) {
    file.out.source_line = file.source.line;
    int row =
        ClassifyStatement(in, file.args, file.labels, file.inputs.console, file.inputs.interrupt);
    if (row == -1) return;
    if (row < 0) continue;
    const CommandEntry& entry = CommandAt(row);
    int count = CollectArguments(file.source, file.args, file.statement_text, file.eval,
                                 entry.slot_count, entry.signature);
    if (count < 0) {
      if (file.statement_text[0]) {
        Write(file.out, kUncollectedStatement, file.statement_text.data());
      }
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
  CheckSourceHeader(file->source);
  StatementLoop(*file);
  return FileRecord{};
}

std::string ConvertText(ConverterState& run, std::string_view source_bytes,
                        const ConversionInputs& inputs) {
  Writer out;
  ConvertFile(run, inputs, source_bytes, out);
  return out.buffer;
}
