/*
 * Creates both pools, ties the translator to the SymbolTable and takes the ArgumentArea from the
 * first pool.
 */
#include "source/statement_storage.h"

#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"
#include "source/arguments.h"

namespace {
constexpr int kPoolGrowth = 4096;
}  // namespace

void SetUpStatementStorage(PoolRegistry& pools, SymbolTable& symbols, Evaluator& eval,
                           ArgumentStack& args) {
  PoolHeap* g3buf = PoolCreate(pools, "G3buf", kPoolGrowth);
  symbols.vbuf = PoolCreate(pools, "Vbuf", kPoolGrowth);
  // The translator keeps only a pointer, so `symbols` must stay in place while `eval` is used.
  eval.symbols = &symbols;
  args.area = static_cast<char*>(PoolAllocTagged(g3buf, kArgumentAreaSize, "cl_setup"));
}
