# cpack.cmake - the Debian package, made from the ordinary build:
#   cmake --build build --target orvane && (cd build && cpack -G DEB)
# It holds what `cmake --install` puts under /usr; finish_package.cmake then
# compresses the manual page, adds the files every Debian package has and
# dates every file by the changelog, so that two builds of one commit make
# the same package byte for byte.

# The Maintainer field. Whoever makes packages to pass on sets their own:
#   cmake -S . -B build -DORVANE_PACKAGE_CONTACT="Ada Lovelace <ada@example.org>"
set(ORVANE_PACKAGE_CONTACT "Orvane maintainers <maintainers@orvane.invalid>"
    CACHE STRING "Maintainer of the Debian package: a name and an address")

# Installing (and so cpack) builds nothing: without this, it would first
# build every target, the whole test suite included, to package the one
# program. Build `orvane` (and `orvane-lsp`) before packaging.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The package's date: the newest changelog entry's (the first in the file),
# as seconds since 1970.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog_dates REGEX "^ -- ")
list(GET changelog_dates 0 changelog_date)
string(REGEX REPLACE "^ -- .*  " "" changelog_date "${changelog_date}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
                OUTPUT_VARIABLE ORVANE_PACKAGE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVANE_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "interpreter for lessons written in the PILOT language")
# The summary above is the first line of the Description field; this is the
# rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvane runs lessons written in a dialect of PILOT, the line-oriented
language of programmed instruction: a lesson types text, asks the learner
for answers, matches an answer against the words it expects, computes with
numbers and strings, and branches or calls subroutines by label.
.
orvane --check finds the traps of a lesson before a learner meets them,
and orvane-lsp, a language server, shows them in editors as a lesson is
written. The package includes example lessons, syntax highlighting for Vim
and for editors that read TextMate grammars, and bash completion.")
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # Depends computed from the binary
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ORVANE_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in
               ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/finish_package.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/finish_package.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packaging/finish_package.cmake)

include(CPack)
