/* The expression grammar of the old dialect. Rules 1 to 58 keep the language's own order and
   numbering (Bison numbers them as written, so the tables and a trace name the same rules).
   The actions evaluate as they reduce: values are doubles, each marked when a variable's value
   went into it, and assignments and declarations act on the file's SymbolTable. Actions beyond plain arithmetic call into expr_actions.cpp. */

%code top {
#include <cmath>
}

%code requires {
#include "expr/semantic_value.h"
struct Evaluator;
}

%code {
#include "expr/evaluator.h"
#include "expr/expr_actions.h"
#include "expr/lexer.h"
#include "expr/builtins.h"

static int expr_lex(EXPR_STYPE* value, Evaluator& evaluator) {
  return NextToken(evaluator, *value);
}

static void expr_error(Evaluator& evaluator, const char* message) {
  ++evaluator.error_count;
  ExprError(evaluator, "%s", message);
}

/* The stacks hold 50 states (the start state included) and never grow: a push beyond them is
   reported and the parse is abandoned. Bison takes the stack as full when its last entry has been
   written, so it gets one entry more than it may use. Defining yyoverflow replaces Bison's growth
   (and with it every allocation of the parser) by the report. */
#define YYINITDEPTH (kParserStackDepth + 1)
#define YYMAXDEPTH YYINITDEPTH
#define yyoverflow(Message, States, StatesSize, Values, ValuesSize, Depth) \
  ReportStackOverflow(evaluator)
/* Without stack growth nothing reaches Bison's memory-exhaustion label. */
#pragma GCC diagnostic ignored "-Wunused-label"
}

%define api.pure full
%define api.prefix {expr_}
%define api.token.prefix {TOKEN_}
%define api.value.type {SemanticValue}
/* The parser trace stays off: nothing in the converter turns it on. */
%define parse.trace false
%param {Evaluator& evaluator}

%token <number> NUMBER 257 "number"
%token <text> NAME 258 "name"
%token ARRAY 259 "ARRAY"
%token SIZEOF 260 "SIZEOF"
%token COPSIZE 261 "COPSIZE"
%token <type> TYPE 262 "type name"
%token END 263 "end of text"
%token EQ 264 "=="

%type <value> expr op_expression assignment feet inches
%type <text> raw_type_text raw_string string_literal
%type <declarators> declarators
%type <declarator> declarator
%type <arguments> arguments
%type <subscripts> subscripts

/* Operator binding. An operator's first token carries its lookahead level; a rule reduces at the
   level of its last token or of its %prec. Between a rule and a lookahead token the higher level
   wins and an equal level reduces, so equal levels group from the left. Several rules reduce at a
   level that differs from their first token's: '|' and '&&' at REDUCE_4 (between '&' and '#'),
   '&' at the level of '#', '!=' at that of "==", '<=' '>=' and the assignments at REDUCE_0 (below
   every operator: everything to their right is taken first), the prefix operators at the level
   of '^'. '!' (of '!=') and the foot and inch marks lie above every level: they always shift. */
%precedence REDUCE_0
%left '?' ':'
%left '|'
%precedence '&'
%precedence REDUCE_4
%left '#'
%left EQ
%left '<' '>'
%left '+' '-'
%left '*' '/' '%'
%left '^'
%precedence '!' '\'' '"'

/* Conflicts. The levels resolve every shift/reduce conflict (the build makes any other one an
   error): rule 11 takes the level of the marks, so that a sign behind a feet operand is the binary
   operator, not the start of an inches operand. What is left are 16 reduce/reduce conflicts in the
   one state after `feet inches`, on each operator token and '"': the inches may end rule 10 or,
   through rule 12, begin a longer inches operand (an inches operand followed by '"' is itself
   one). The earlier rule, 10, is taken: 5' 6" * 2 multiplies 66. %expect-rr counts only for GLR
   parsers, so the build reads both counts from the parser report and fails when they change. */

%%

statement
  : expr END                            /* 1 */ { evaluator.result = $1.number; YYACCEPT; }
  | declaration END                     /* 2 */ { YYABORT; }
  ;

declaration
  : %empty                              /* 3 */
  | error                               /* 4 */
  | ARRAY NAME subscripts               /* 5 */ { if (!DefineArray(evaluator, $2, $3)) YYERROR; }
  | TYPE declarators                    /* 6 */ { if (DefineDeclarators(evaluator, $1, $2) != 0) YYERROR; }
  ;

expr
  : op_expression                       /* 7 */
  | assignment                          /* 8 */
  | NUMBER                              /* 9 */ { $$ = Constant($1); }
  | feet inches                         /* 10 */ { $$ = Computed($1.number + $2.number, $1, $2); }
  | feet %prec '\''                     /* 11 */
  | inches                              /* 12 */
  | SIZEOF '(' NAME ')'                 /* 13 */ { $$ = Constant(SizeOfVariable(evaluator, $3)); }
  ;

raw_type_text
  : %empty                              /* 14 */ { $$ = ReadRawText(evaluator, ')'); }
  ;

expr
  : COPSIZE '(' raw_type_text ')'       /* 15 */ { $$ = Constant(TypeSizeByName($3)); }
  | NAME '(' arguments ')'              /* 16 */ { if (!CallFunction(evaluator, $1, $3, $$)) YYERROR; }
  | NAME subscripts                     /* 17 */ { if (!LoadSubscripted(evaluator, $1, $2, $$)) YYERROR; }
  | NAME                                /* 18 */ { $$ = {LoadScalar(evaluator, $1), true}; }
  ;

op_expression
  : '(' expr ')'                        /* 19 */ { $$ = $2; }
  | '~' expr %prec '^'                  /* 20 */ { $$ = {Complement($2.number), $2.variable}; }
  | '+' expr %prec '^'                  /* 21 */ { $$ = $2; }
  | '-' expr %prec '^'                  /* 22 */ { $$ = {-$2.number, $2.variable}; }
  | expr '^' expr                       /* 23 */ { $$ = Computed(std::pow($1.number, $3.number), $1, $3); }
  | expr '*' expr                       /* 24 */ { $$ = Computed(Multiply($1.number, $3.number), $1, $3); }
  | expr '/' expr                       /* 25 */ { if (!Divide(evaluator, $1, $3, $$)) YYERROR; }
  | expr '%' expr                       /* 26 */ { if (!Remainder(evaluator, $1, $3, $$)) YYERROR; }
  | expr '+' expr                       /* 27 */ { $$ = Computed(Add($1.number, $3.number), $1, $3); }
  | expr '-' expr                       /* 28 */ { $$ = Computed($1.number - $3.number, $1, $3); }
  | expr '>' '>' expr                   /* 29 */ { $$ = Computed(ShiftRight($1.number, $4.number), $1, $4); }
  | expr '<' '<' expr                   /* 30 */ { $$ = Computed(ShiftLeft($1.number, $4.number), $1, $4); }
  | expr '<' expr                       /* 31 */ { $$ = Computed($1.number < $3.number, $1, $3); }
  | expr '>' expr                       /* 32 */ { $$ = Computed($1.number > $3.number, $1, $3); }
  | expr '<' '=' expr %prec REDUCE_0    /* 33 */ { $$ = Computed($1.number <= $4.number, $1, $4); }
  | expr '>' '=' expr %prec REDUCE_0    /* 34 */ { $$ = Computed($1.number >= $4.number, $1, $4); }
  | expr EQ expr                        /* 35 */ { $$ = Computed($1.number == $3.number, $1, $3); }
  | expr '!' '=' expr %prec EQ          /* 36 */ { $$ = Computed($1.number != $4.number, $1, $4); }
  | expr '&' expr %prec '#'             /* 37 */ { $$ = Computed(BitwiseAnd($1.number, $3.number), $1, $3); }
  | expr '#' expr                       /* 38 */ { $$ = Computed(BitwiseXor($1.number, $3.number), $1, $3); }
  | expr '|' expr %prec REDUCE_4        /* 39 */ { $$ = Computed(BitwiseOr($1.number, $3.number), $1, $3); }
  | expr '&' '&' expr %prec REDUCE_4    /* 40 */ { $$ = Computed($1.number != 0 && $4.number != 0, $1, $4); }
  | expr '|' '|' expr                   /* 41 */ { $$ = Computed($1.number != 0 || $4.number != 0, $1, $4); }
  | expr '?' expr ':' expr              /* 42 */ { $$ = Computed($1.number != 0 ? $3.number : $5.number, $1, Computed(0, $3, $5)); }
  ;

assignment
  : NAME subscripts '=' expr %prec REDUCE_0           /* 43 */ { $$ = $4; if (!AssignElement(evaluator, $1, $2, $4.number, $$.number)) YYABORT; }
  | NAME '=' expr %prec REDUCE_0                      /* 44 */ { $$ = $3; if (!AssignScalar(evaluator, $1, $3.number, $$.number)) YYABORT; }
  | NAME subscripts '=' string_literal %prec REDUCE_0 /* 45 */ { $$ = Constant(0); if (!AssignString(evaluator, $1, $2.values[0], $4, $$.number)) YYABORT; }
  | NAME '=' string_literal %prec REDUCE_0            /* 46 */ { $$ = Constant(0); if (!AssignString(evaluator, $1, -1, $3, $$.number)) YYABORT; }
  ;

raw_string
  : %empty                              /* 47 */ { $$ = ReadRawText(evaluator, '"'); }
  ;

string_literal
  : '"' raw_string '"'                  /* 48 */ { $$ = $2; }
  ;

feet
  : expr '\''                           /* 49 */ { $$ = {ConvertLength($1.number, kUnitFoot), $1.variable}; }
  ;

inches
  : expr '"'                            /* 50 */ { $$ = {ConvertLength($1.number / 12, kUnitFoot), $1.variable}; }
  ;

declarators
  : declarators ',' declarator          /* 51 */ { $$ = $1; if (!AppendDeclarator(evaluator, $$, $3)) YYERROR; }
  | declarator                          /* 52 */ { if (!FirstDeclarator(evaluator, $$, $1)) YYERROR; }
  ;

declarator
  : NAME subscripts                     /* 53 */ { $$ = MakeDeclarator($1, &$2); }
  | NAME                                /* 54 */ { $$ = MakeDeclarator($1, nullptr); }
  ;

arguments
  : arguments ',' expr                  /* 55 */ { $$ = $1; if (!AppendArgument(evaluator, $$, $3)) YYERROR; }
  | expr                                /* 56 */ { if (!FirstArgument(evaluator, $$, $1)) YYERROR; }
  ;

subscripts
  : subscripts '[' expr ']'             /* 57 */ { $$ = $1; if (!AppendSubscript(evaluator, $$, $3)) YYERROR; }
  | '[' expr ']'                        /* 58 */ { $$ = FirstSubscript($2); }
  ;

%%
