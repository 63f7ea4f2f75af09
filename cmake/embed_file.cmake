# Writes OUTPUT, a C++ source defining `std::string_view FUNCTION()` that returns the bytes of
# INPUT; INCLUDE names the header that declares the function. Run with cmake -P at build time, so
# that a file such as the review page's style sheet is edited as itself and built into the program.
foreach(var INPUT OUTPUT FUNCTION INCLUDE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_file.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
# Sixteen bytes a line, each as 0xNN.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)

set(text "// Written by cmake/embed_file.cmake from ${name}: edit that file, not this one.
#include \"${INCLUDE}\"

namespace {

// The file's bytes and a closing 0, so that an empty file makes an array too.
constexpr unsigned char kBytes[] = {
    ${bytes}0};

}  // namespace

std::string_view ${FUNCTION}() {
  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes - 1};
}
")
file(WRITE "${OUTPUT}" "${text}")
