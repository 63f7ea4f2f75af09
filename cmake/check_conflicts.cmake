# Fails the build when the expression grammar's conflict counts differ from the ones it was
# written with. Bison pins only shift/reduce conflicts of a deterministic parser itself
# (%expect-rr counts for GLR parsers only), so the counts are read from its report here.
#   -DREPORT=<grammar.output> -DEXPECT_SR=<n> -DEXPECT_RR=<n>
file(STRINGS "${REPORT}" lines REGEX "^State [0-9]+ conflicts:")
set(sr 0)
set(rr 0)
foreach(line IN LISTS lines)
  if(line MATCHES "([0-9]+) shift/reduce")
    math(EXPR sr "${sr} + ${CMAKE_MATCH_1}")
  endif()
  if(line MATCHES "([0-9]+) reduce/reduce")
    math(EXPR rr "${rr} + ${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT sr EQUAL EXPECT_SR OR NOT rr EQUAL EXPECT_RR)
  message(FATAL_ERROR "expression grammar: ${sr} shift/reduce and ${rr} reduce/reduce conflicts, "
                      "expected ${EXPECT_SR} and ${EXPECT_RR}")
endif()
