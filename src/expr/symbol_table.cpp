// Placeholder until the symbol table lands: nothing is ever declared.
#include "expr/symbol_table.h"

int FindSymbol(const SymbolTable&, const char*) {
  return -1;
}
int LoadVariable(SymbolTable&, const char*, int*) {
  return -1;
}
int LoadElement(SymbolTable&, const char*, int, const int32_t*) {
  return -1;
}
int DefineVariable(SymbolTable&, const char*, int, int, const int32_t*) {
  return 0;
}
double StoreValue(SymbolTable&, double value) {
  return value;
}
int StoreString(SymbolTable&, const char*, int, int) {
  return -1;
}
int ImpliedType(const char* name) {
  if (name[0] == '$' && name[1] == '$') return kTypeSlist;
  if (name[0] == '$') return kTypeString;
  return kTypeDouble;
}
int SymbolTypeOf(const SymbolTable&, const char* name, int* declared_out) {
  if (declared_out) *declared_out = 0;
  return ImpliedType(name);
}
void SelectVariable(SymbolTable& table, int index) {
  table.current = index;
}
int ElementCount(const SymbolTable&, const SymbolRecord&) {
  return 0;
}
const int32_t* CurrentDimensions(const SymbolTable&) {
  return nullptr;
}
unsigned char* CurrentDataStart(const SymbolTable&) {
  return nullptr;
}
unsigned char* CurrentDataEnd(const SymbolTable&) {
  return nullptr;
}
int TypeElementSize(int) {
  return 0;
}
