# The page's tables of words (web/words/<language>.json), at build time.
#
# kinday_check_page_words(REFERENCE TABLE): stops with an error that names
# each word of TABLE that differs from REFERENCE (the page's own language)
# in its shape: a key missing or extra, a list of another length, a text
# where a list should be, a phrase whose "%s" and "%d" differ in number or
# order, or a word left empty ("about", a note to the table's editors,
# aside). A null is a fault, but where the reference has one: the first
# table leaves its report to the command, and a further table's report is
# checked against the second table's. As a script, it checks one table:
#
#   cmake -DREFERENCE=web/words/es.json -DTABLE=web/words/pt.json \
#     -P cmake/page_words.cmake
#
# kinday_page_words(JSON HEADER): writes HEADER, the engine's table of the
# page's words (page_words.h's page_words record, as built_in_words), from
# the "engine" words of the page's words table JSON, each set by its name,
# so that a word the record lacks fails to compile. Each byte outside
# printable ASCII is written as a three-digit octal escape.

# Adds to the global list kinday_words_faults what differs between the
# word at `path` (a list of keys and indexes) of `reference` and of
# `table`, and between the words inside it.
function(kinday_compare_words reference table)
  set(path ${ARGN})
  list(JOIN path "." name)
  string(JSON want TYPE "${reference}" ${path})
  string(JSON got ERROR_VARIABLE missing TYPE "${table}" ${path})
  if(missing)
    set_property(GLOBAL APPEND PROPERTY kinday_words_faults "${name}: missing")
    return()
  endif()
  if(got STREQUAL "NULL")
    set_property(GLOBAL APPEND PROPERTY kinday_words_faults
      "${name}: null, which only the first table may be")
    return()
  endif()
  if(want STREQUAL "NULL")
    # The engine's own language leaves out what it has of its own (its
    # report): another table's is checked against the second table's.
    return()
  endif()
  if(NOT got STREQUAL want)
    set_property(GLOBAL APPEND PROPERTY kinday_words_faults
      "${name}: a ${got}, where the reference has a ${want}")
    return()
  endif()
  if(want STREQUAL "OBJECT")
    string(JSON count LENGTH "${reference}" ${path})
    set(keys "")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON key MEMBER "${reference}" ${path} ${i})
        list(APPEND keys "${key}")
        if(NOT key STREQUAL "about")  # a note to the table's editors
          kinday_compare_words("${reference}" "${table}" ${path} "${key}")
        endif()
      endforeach()
    endif()
    string(JSON count LENGTH "${table}" ${path})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON key MEMBER "${table}" ${path} ${i})
        list(FIND keys "${key}" at)
        if(at EQUAL -1)
          set(extra ${path} "${key}")
          list(JOIN extra "." extra)
          set_property(GLOBAL APPEND PROPERTY kinday_words_faults
            "${extra}: not in the reference")
        endif()
      endforeach()
    endif()
  elseif(want STREQUAL "ARRAY")
    string(JSON want_length LENGTH "${reference}" ${path})
    string(JSON got_length LENGTH "${table}" ${path})
    if(NOT got_length EQUAL want_length)
      set_property(GLOBAL APPEND PROPERTY kinday_words_faults
        "${name}: ${got_length} entries, where the reference has ${want_length}")
      return()
    endif()
    if(want_length GREATER 0)
      math(EXPR last "${want_length} - 1")
      foreach(i RANGE ${last})
        kinday_compare_words("${reference}" "${table}" ${path} ${i})
      endforeach()
    endif()
  elseif(want STREQUAL "STRING")
    string(JSON want_text GET "${reference}" ${path})
    string(JSON got_text GET "${table}" ${path})
    if(got_text STREQUAL "")
      set_property(GLOBAL APPEND PROPERTY kinday_words_faults "${name}: empty")
    endif()
    string(REGEX MATCHALL "%[sd]" want_marks "${want_text}")
    string(REGEX MATCHALL "%[sd]" got_marks "${got_text}")
    if(NOT "${got_marks}" STREQUAL "${want_marks}")
      list(JOIN want_marks " " want_marks)
      list(JOIN got_marks " " got_marks)
      set_property(GLOBAL APPEND PROPERTY kinday_words_faults
        "${name}: fills \"${got_marks}\", where the reference fills \"${want_marks}\"")
    endif()
  endif()
endfunction()

function(kinday_check_page_words reference_json table_json)
  file(READ "${reference_json}" reference)
  file(READ "${table_json}" table)
  set_property(GLOBAL PROPERTY kinday_words_faults "")
  kinday_compare_words("${reference}" "${table}")
  get_property(faults GLOBAL PROPERTY kinday_words_faults)
  if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "${table_json} differs from ${reference_json}:\n  ${faults}")
  endif()
endfunction()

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

# Appends to the parent's `fields` the lines that set the record's words
# from the words at `path` of `table`, an object: a member named K sets
# words<prefix>.K, a list of texts a std::array, an object the record of
# that name, and null nothing (the record's null).
function(kinday_words_fields table prefix)
  set(path ${ARGN})
  string(JSON count LENGTH "${table}" ${path})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${table}" ${path} ${i})
    string(JSON type TYPE "${table}" ${path} ${key})
    if(type STREQUAL "OBJECT")
      kinday_words_fields("${table}" "${prefix}.${key}" ${path} ${key})
    elseif(type STREQUAL "ARRAY")
      string(JSON n LENGTH "${table}" ${path} ${key})
      math(EXPR n_last "${n} - 1")
      set(items "")
      foreach(j RANGE ${n_last})
        string(JSON item GET "${table}" ${path} ${key} ${j})
        kinday_c_string(literal "${item}")
        list(APPEND items "${literal}")
      endforeach()
      list(JOIN items ", " items)
      string(APPEND fields "  words${prefix}.${key} = {${items}};\n")
    elseif(type STREQUAL "STRING")
      string(JSON item GET "${table}" ${path} ${key})
      kinday_c_string(literal "${item}")
      string(APPEND fields "  words${prefix}.${key} = ${literal};\n")
    endif()
  endforeach()
  set(fields "${fields}" PARENT_SCOPE)
endfunction()

function(kinday_page_words json header)
  file(READ "${json}" table)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json}")
  string(JSON language GET "${table}" language)
  kinday_c_string(language_literal "${language}")
  set(fields "")
  kinday_words_fields("${table}" "" engine)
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

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kinday_check_page_words("${REFERENCE}" "${TABLE}")
endif()
