# The check of the page's tables of words (cmake/page_words.cmake), run as
# the build runs it on each further language's table: a table like the
# Spanish one passes; one with a key removed, a key added, a phrase's
# placeholders changed or a word left empty fails, naming that word.
#
#   cmake -DSOURCE=. -DSCRATCH=/tmp/x -P web/words_check_test.cmake
file(READ ${SOURCE}/web/words/es.json spanish)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

# The broken tables: what is changed, and what the check must name.
string(JSON removed REMOVE "${spanish}" script castle)
string(JSON added SET "${spanish}" engine lunar_names "\"x\"")
string(JSON swapped SET "${spanish}" script found "\"%s del kin %d:\"")
string(JSON fewer SET "${spanish}" script harmonic "\"Armónica %d\"")
string(JSON emptied SET "${spanish}" engine moon_names 4 "\"\"")
string(JSON shorter REMOVE "${spanish}" engine plasma_names 6)
set(cases
  "removed|script.castle: missing"
  "added|engine.lunar_names: not in the reference"
  "swapped|script.found: fills \"%s %d\", where the reference fills \"%d %s\""
  "fewer|script.harmonic: fills \"%d\", where the reference fills \"%d %s\""
  "emptied|engine.moon_names.4: empty"
  "shorter|engine.plasma_names: 6 entries, where the reference has 7")

# Returns in `said` what the check says of `table`, and in `status` its
# exit status.
function(check_table table)
  file(WRITE ${SCRATCH}/${table}.json "${${table}}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DREFERENCE=${SOURCE}/web/words/es.json
    -DTABLE=${SCRATCH}/${table}.json -P ${SOURCE}/cmake/page_words.cmake
    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
  set(status ${status} PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

set(failed "")
check_table(spanish)
if(NOT status EQUAL 0)
  string(APPEND failed "the Spanish table itself fails:\n${said}\n")
endif()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 table)
  list(GET parts 1 want)
  check_table(${table})
  string(FIND "${said}" "${want}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    string(APPEND failed "a table ${table}: want a failure that says \"${want}\", "
      "got status ${status}:\n${said}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
