# The installed files, listed once: kinday_install_file() installs a file
# and adds it to the list, and the list is written, when the whole project
# is read, to <build>/installed_files.txt, one path under the prefix a
# line ("bin/kinday"), which the install test and the release's checks
# read (tests/install_test.sh, packaging/check.sh).
#
#   kinday_install_file(${dir}/kinday.mo share/locale/es/LC_MESSAGES)
#   kinday_install_file(${page} share/man/es/man1 RENAME kinday.1.gz)

# kinday_install_file(FILE DESTINATION [RENAME NAME]): installs FILE into
# DESTINATION, under the prefix, as NAME (its own name by default).
function(kinday_install_file file destination)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "RENAME" "")
  get_filename_component(name ${file} NAME)
  if(arg_RENAME)
    set(name ${arg_RENAME})
  endif()
  install(FILES ${file} DESTINATION ${destination} RENAME ${name})
  set_property(GLOBAL APPEND PROPERTY KINDAY_INSTALLED ${destination}/${name})
endfunction()

# kinday_installed(PATH): adds a file that another rule installs (the
# executable) to the list.
function(kinday_installed path)
  set_property(GLOBAL APPEND PROPERTY KINDAY_INSTALLED ${path})
endfunction()

# Writes the list, sorted, once every directory has added to it.
function(kinday_write_installed)
  get_property(files GLOBAL PROPERTY KINDAY_INSTALLED)
  list(SORT files)
  list(JOIN files "\n" text)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/installed_files.txt
    CONTENT "${text}\n" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kinday_write_installed)
