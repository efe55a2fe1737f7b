# kinday_rpm_changelog(DEBIAN_CHANGELOG RELEASE OUTPUT): writes the entries of a
# Debian changelog as an RPM's %changelog, newest first, each version with
# the RPM's RELEASE, as
#
#   * Fri Dec 18 2026 kinday authors <kinday@kinday.invalid> - 1.0.0-1
#   - First release: the kin reading of today's date or of the date given,
#     month first, in Spanish.
#
# from "kinday (1.0.0) ...", its "  * " items (and their "    " lines) and
# its " -- Name <mail>  Fri, 18 Dec 2026 12:00:00 +0000" trailer.
function(kinday_rpm_changelog debian release output)
  file(STRINGS ${debian} lines)
  set(text "")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^kinday \\(([^)]+)\\)")
      set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  \\* (.*)$")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)$")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES
        "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      set(who ${CMAKE_MATCH_1})
      set(when "${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5}")
      string(APPEND text "* ${when} ${who} - ${version}-${release}\n${items}\n")
      set(items "")
    endif()
  endforeach()
  string(STRIP "${text}" text)
  file(WRITE ${output} "${text}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian})
endfunction()
