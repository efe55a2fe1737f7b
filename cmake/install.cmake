# Installation, the Debian package and the RPM. Under the prefix, each
# in the list of installed files (cmake/installed.cmake):
#   bin/kinday                          stripped with cmake --install --strip
#   share/man/man1/kinday.1.gz          man/kinday.1 with the version, gzip -9n
#   share/man/<language>/man1/kinday.1.gz   man/kinday.<language>.1, for each
#                                       language of KINDAY_MESSAGE_LANGUAGES
#   share/locale/<language>/LC_MESSAGES/kinday.mo   the messages (po/)
#   share/doc/kinday/copyright          LICENSE, in Debian's copyright format
#   share/doc/kinday/changelog.gz       packaging/changelog, gzip -9n
#   share/licenses/kinday/LICENSE       the RPM only (component licence), in
#                                       no list: the .deb has no such file
set(KINDAY_MAINTAINER "kinday authors <kinday@kinday.invalid>" CACHE STRING
  "The maintainer of the Debian package, and the contact in its copyright")
install(TARGETS kinday RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
kinday_installed(${CMAKE_INSTALL_BINDIR}/kinday${CMAKE_EXECUTABLE_SUFFIX})

if(NOT WIN32)
  find_program(KINDAY_GZIP gzip REQUIRED)
  # Compresses a file as Debian does: best, with no name and no time in it,
  # so that the bytes depend on the content alone.
  function(kinday_gzip source output)
    add_custom_command(OUTPUT ${output}
      COMMAND sh -c "\"$0\" -9n < \"$1\" > \"$2\"" ${KINDAY_GZIP} ${source}
        ${output}
      DEPENDS ${source}
      COMMENT "Compressing ${source}"
      VERBATIM)
  endfunction()
  # The manual pages as shipped, in build/man/: the source's footer names
  # the program, and the build adds the version of project(). One in
  # English, and one in each language of po/.
  set(pages kinday.1)
  foreach(language ${KINDAY_MESSAGE_LANGUAGES})
    list(APPEND pages kinday.${language}.1)
  endforeach()
  foreach(page ${pages})
    file(READ ${PROJECT_SOURCE_DIR}/man/${page} text)
    string(REGEX REPLACE "(\n\\.TH [^\n]*\"kinday)\"" "\\1 ${PROJECT_VERSION}\""
      text "${text}")
    set(shipped ${PROJECT_BINARY_DIR}/man/${page})
    set(before "")
    if(EXISTS ${shipped})
      file(READ ${shipped} before)
    endif()
    if(NOT before STREQUAL text)
      file(WRITE ${shipped} "${text}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/man/${page})
  endforeach()
  set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
  set(man_pages "")
  foreach(page ${pages})
    kinday_gzip(${PROJECT_BINARY_DIR}/man/${page} ${PROJECT_BINARY_DIR}/${page}.gz)
    list(APPEND man_pages ${PROJECT_BINARY_DIR}/${page}.gz)
  endforeach()
  kinday_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog})
  # The changelog's newest entry is the version being built.
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog newest LIMIT_COUNT 1)
  if(NOT newest MATCHES "^kinday \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins \"${newest}\": its first "
      "entry must be that of kinday (${PROJECT_VERSION}), the version of project()")
  endif()
  add_custom_target(kinday_docs ALL DEPENDS ${man_pages} ${changelog})

  # The licence's own text as the body of a machine-readable copyright
  # file: from its permission paragraph on, each line indented by one
  # space and each empty line written " .".
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(FIND "${licence}" "Permission is hereby granted" start)
  string(SUBSTRING "${licence}" ${start} -1 terms)
  string(STRIP "${terms}" terms)
  string(REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REPLACE "\n" "\n " terms "${terms}")
  set(KINDAY_LICENCE_TERMS " ${terms}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in
    ${PROJECT_BINARY_DIR}/copyright @ONLY)

  kinday_install_file(${PROJECT_BINARY_DIR}/kinday.1.gz
    ${CMAKE_INSTALL_MANDIR}/man1)
  foreach(language ${KINDAY_MESSAGE_LANGUAGES})
    kinday_install_file(${PROJECT_BINARY_DIR}/kinday.${language}.1.gz
      ${CMAKE_INSTALL_MANDIR}/${language}/man1 RENAME kinday.1.gz)
  endforeach()
  kinday_install_file(${PROJECT_BINARY_DIR}/copyright ${CMAKE_INSTALL_DOCDIR})
  kinday_install_file(${changelog} ${CMAKE_INSTALL_DOCDIR})
  # Where Fedora and openSUSE keep a package's licence; only the RPM
  # installs this component (packaging/package_config.cmake.in).
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/licenses/kinday
    COMPONENT licence EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME kinday)
set(CPACK_PACKAGE_VENDOR "kinday authors")
set(CPACK_PACKAGE_CONTACT "${KINDAY_MAINTAINER}")
# The synopsis (from project()), then the extended description, in lines
# that fit 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "kinday prints, in Spanish, the reading of one calendar date in two counts:
the 260-day count of kin (20 seals and 13 tones, with colour, guide seal,
activation portals and the central column), and the calendar of thirteen
moons of 28 days whose year begins on 26 July. The date is today's, or the
one given on the command line, month first.")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kinday)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The RPM: kinday-V-1.<arch>.rpm, its Requires made by rpm's own
# dependency generator from the binary. CPack has stripped the binary with
# the target's strip, so rpmbuild's own scripts (the build machine's strip)
# stay out of it. Its bytes depend on SOURCE_DATE_EPOCH and the content
# alone: no build host, no build time, no mtime past that date.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP Applications/Productivity)
if(NOT KINDAY_RPM_ARCH)
  set(KINDAY_RPM_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${KINDAY_RPM_ARCH})
include(${PROJECT_SOURCE_DIR}/cmake/rpm_changelog.cmake)
kinday_rpm_changelog(${PROJECT_SOURCE_DIR}/packaging/changelog
  ${CPACK_RPM_PACKAGE_RELEASE} ${PROJECT_BINARY_DIR}/rpm_changelog)
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm_changelog)
set(CPACK_RPM_SPEC_INSTALL_POST /bin/true)
set(CPACK_PACKAGE_RELOCATABLE OFF)
# The files that rpm marks (each catalogue and the Spanish page with its
# language, the licence as one), and the directories that belong to the
# system, not to kinday: the install rules' own places, under /usr.
set(rpm_man ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR})
set(rpm_locale ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LOCALEDIR})
set(rpm_licenses ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/licenses)
set(CPACK_RPM_USER_FILELIST "%license ${rpm_licenses}/kinday/LICENSE")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${rpm_man} ${rpm_man}/man1
  ${rpm_locale} ${rpm_licenses})
foreach(language ${KINDAY_MESSAGE_LANGUAGES})
  list(APPEND CPACK_RPM_USER_FILELIST
    "%lang(${language}) ${rpm_man}/${language}/man1/kinday.1.gz"
    "%lang(${language}) ${rpm_locale}/${language}/LC_MESSAGES/kinday.mo")
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    ${rpm_man}/${language} ${rpm_man}/${language}/man1
    ${rpm_locale}/${language} ${rpm_locale}/${language}/LC_MESSAGES)
endforeach()
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${KINDAY_MAINTAINER}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none")
# A shared build lets dpkg-shlibdeps find what the package depends on,
# at package time (packaging/package_config.cmake.in), for the architecture
# of the build: this machine's, or the cross target's that
# cmake/linux-cross.cmake names.
if(NOT KINDAY_STATIC AND NOT WIN32)
  if(NOT KINDAY_DEB_ARCH)
    find_program(KINDAY_DPKG dpkg)
    if(KINDAY_DPKG)
      execute_process(COMMAND ${KINDAY_DPKG} --print-architecture
        OUTPUT_VARIABLE KINDAY_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
      execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
        OUTPUT_VARIABLE KINDAY_DEB_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    endif()
    set(KINDAY_SHLIBDEPS_LIBDIR "")
  else()
    set(KINDAY_SHLIBDEPS_LIBDIR "-l${CMAKE_FIND_ROOT_PATH}/lib")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KINDAY_DEB_ARCH})
  set(KINDAY_PACKAGED_EXE ${PROJECT_BINARY_DIR}/kinday)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/package_config.cmake.in
    ${PROJECT_BINARY_DIR}/package_config.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/package_config.cmake)
endif()
include(CPack)

# A package's kinday needs the C library alone (libc.so.6, and on some
# targets its dynamic loader, ld-linux-*), as a static one needs nothing:
# every other library would be loaded, and its symbols looked up, at each
# start. The package workflows run this test before packing.
if(KINDAY_PACKAGE)
  enable_testing()
  find_program(KINDAY_READELF readelf REQUIRED)
  add_test(NAME package_kinday_needs_the_c_library_alone
    COMMAND sh -c "needed=$(\"$0\" -d \"$1\" | sed -n 's/.*(NEEDED).*\\[\\(.*\\)\\]/\\1/p' | grep -v '^ld-linux'); echo \"NEEDED: $needed\"; test \"$needed\" = libc.so.6"
      ${KINDAY_READELF} $<TARGET_FILE:kinday>)
endif()

# What packaging/check.sh reads from each build's cache: the command that
# runs the build's programs on this machine (a list, empty for this
# machine's own). The target's other facts are cmake/targets.cmake's.
set(KINDAY_DIST_RUN "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE INTERNAL "")
