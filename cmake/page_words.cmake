# kinday_page_words(JSON HEADER): writes HEADER, the engine's table of the
# page's words (page_words.h's page_words record, as built_in_words), from
# the "engine" words of the page's words table JSON (web/words/<lang>.json),
# each set by its name, so that a word the record lacks fails to compile.
# Each byte outside printable ASCII is written as a three-digit octal
# escape.

# Sets `out` to `text` as a C string literal.
function(kinday_c_string out text)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" length)
  set(literal "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "0x${byte}")
    if(value GREATER_EQUAL 32 AND value LESS 127 AND NOT value EQUAL 34
        AND NOT value EQUAL 92)
      string(ASCII ${value} char)
      string(APPEND literal "${char}")
    else()
      math(EXPR high "${value} / 64")
      math(EXPR middle "${value} / 8 % 8")
      math(EXPR low "${value} % 8")
      string(APPEND literal "\\${high}${middle}${low}")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  set(${out} "\"${literal}\"" PARENT_SCOPE)
endfunction()

function(kinday_page_words json header)
  file(READ "${json}" table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json}")
  string(JSON language GET "${table}" language)
  kinday_c_string(language_literal "${language}")
  string(JSON count LENGTH "${table}" engine)
  math(EXPR last "${count} - 1")
  set(fields "")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${table}" engine ${i})
    string(JSON type TYPE "${table}" engine ${key})
    if(type STREQUAL "ARRAY")
      string(JSON n LENGTH "${table}" engine ${key})
      math(EXPR n_last "${n} - 1")
      set(items "")
      foreach(j RANGE ${n_last})
        string(JSON item GET "${table}" engine ${key} ${j})
        kinday_c_string(literal "${item}")
        list(APPEND items "${literal}")
      endforeach()
      list(JOIN items ", " items)
      string(APPEND fields "  words.${key} = {${items}};\n")
    else()
      string(JSON item GET "${table}" engine ${key})
      kinday_c_string(literal "${item}")
      string(APPEND fields "  words.${key} = ${literal};\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT "${header}" CONTENT
"// Made by cmake/page_words.cmake from ${json}.
#pragma once

#include \"page_words.h\"

namespace kinday {

inline constexpr page_words built_in_words = [] {
  page_words words{};
  words.language = ${language_literal};
${fields}  return words;
}();

}  // namespace kinday
" @ONLY)
endfunction()
