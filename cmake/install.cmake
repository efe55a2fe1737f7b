# Installation (bin/kinday, share/man/man1/kinday.1) and the Debian package.
include(GNUInstallDirs)
install(TARGETS kinday RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES date/kinday.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME kinday)
set(CPACK_PACKAGE_VENDOR "kinday developers")
set(CPACK_PACKAGE_CONTACT "kinday developers <kinday@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "kinday prints, in Spanish, the reading of one calendar date in the\
 260-day count of kin and in the calendar of thirteen moons of 28 days.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kinday)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The release build links the C library in, so the package depends on
# nothing; a shared build lets dpkg-shlibdeps find what it needs.
if(NOT KINDAY_STATIC)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
