# The languages, one list for each thing that is translated, its first
# entry the one the thing is written in:
# - KINDAY_MESSAGE_LANGUAGES, the messages' catalogues and the manual's
#   translations (po/<language>.po, man/kinday.<language>.1), which the
#   build, the install rules and the release's packing and checks read;
# - KINDAY_PAGE_LANGUAGES, the web page's, each with its table of words
#   (web/words/<language>.json), its page and its site's page; the first
#   is the engine's own.
# As a script, prints one of them, one language a line:
#
#   cmake -P cmake/languages.cmake             # the messages': es
#   cmake -DLIST=page -P cmake/languages.cmake # the page's: es
set(KINDAY_MESSAGE_LANGUAGES es)
set(KINDAY_PAGE_LANGUAGES es en pt)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(LIST STREQUAL "page")
    set(listed ${KINDAY_PAGE_LANGUAGES})
  else()
    set(listed ${KINDAY_MESSAGE_LANGUAGES})
  endif()
  foreach(language IN LISTS listed)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${language}")
  endforeach()
endif()
