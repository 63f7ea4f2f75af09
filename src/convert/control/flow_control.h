// Conversion of the flow-control commands CHAIN, DOSUB, GOTO and IF, which pass unchanged.
#pragma once

struct ArgumentStack;
struct Writer;

void ConvertFlowCommand(Writer& out, ArgumentStack& args);
