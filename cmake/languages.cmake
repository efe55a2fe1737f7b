# The languages of po/ (the messages' catalogues and the manual's
# translations): a <language>.po each, and man/kinday.<language>.1. The
# build, the install rules and the release's packing and checks read
# this list. As a script, prints the languages, one a line:
#
#   cmake -P cmake/languages.cmake   # es
set(KINDAY_LANGUAGES es)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(language IN LISTS KINDAY_LANGUAGES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${language}")
  endforeach()
endif()
