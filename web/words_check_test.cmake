# The check of the page's tables of words (cmake/page_words.cmake), run as
# the build runs it on each further language's table: the English table
# passes against the Spanish one; a copy with a key removed, a key added,
# a phrase's placeholders changed, a word left empty or its report left to
# the command fails, naming that word, and so does one whose report lacks
# a word of the English report's.
#
#   cmake -DSOURCE=. -DSCRATCH=/tmp/x -P web/words_check_test.cmake
file(READ ${SOURCE}/web/words/en.json english)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

# The broken tables: what is changed, and what the check must name.
string(JSON removed REMOVE "${english}" script castle)
string(JSON added SET "${english}" engine lunar_names "\"x\"")
string(JSON swapped SET "${english}" script found "\"%s of kin %d:\"")
string(JSON fewer SET "${english}" script harmonic "\"Harmonic %d\"")
string(JSON emptied SET "${english}" engine moon_names 4 "\"\"")
string(JSON shorter REMOVE "${english}" engine plasma_names 6)
string(JSON unreported SET "${english}" engine report null)
string(JSON portalless REMOVE "${english}" engine report portal)
# table|its reference|what the check must say
set(cases
  "removed|es|script.castle: missing"
  "added|es|engine.lunar_names: not in the reference"
  "swapped|es|script.found: fills \"%s %d\", where the reference fills \"%d %s\""
  "fewer|es|script.harmonic: fills \"%d\", where the reference fills \"%d %s\""
  "emptied|es|engine.moon_names.4: empty"
  "shorter|es|engine.plasma_names: 6 entries, where the reference has 7"
  "unreported|es|engine.report: null, which only the first table may be"
  "portalless|en|engine.report.portal: missing")

# Returns in `said` what the check says of `table` against the table of
# language `reference`, and in `status` its exit status.
function(check_table table reference)
  file(WRITE ${SCRATCH}/${table}.json "${${table}}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DREFERENCE=${SOURCE}/web/words/${reference}.json
    -DTABLE=${SCRATCH}/${table}.json -P ${SOURCE}/cmake/page_words.cmake
    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
  set(status ${status} PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

set(failed "")
check_table(english es)
if(NOT status EQUAL 0)
  string(APPEND failed "the English table itself fails:\n${said}\n")
endif()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 table)
  list(GET parts 1 reference)
  list(GET parts 2 want)
  check_table(${table} ${reference})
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
