/* Placeholder grammar until the expression translator lands. */
%code top {
#include <cstdio>
}
%define api.pure full
%define api.prefix {expr_}
%param {int* unused}
%code {
int expr_lex(EXPR_STYPE*, int*) { return 0; }
void expr_error(int*, const char*) {}
}
%%
statement: %empty ;
%%
