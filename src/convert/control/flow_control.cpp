/*
 * Writes a statement back as its keyword and one argument, then ends its line.
 */
#include "convert/control/flow_control.h"

#include "base/writer.h"
#include "convert/statement_output.h"

void ConvertFlowCommand(Writer& out, ArgumentStack& args) {
  const auto a = TakeStatementTexts<1>(args);
  WriteStatement(out, a[0], {a[1]});
  WriteText(out, kLineEnd);
}
