# The Debian package: everything `cmake --install` puts under the prefix, plus the Debian
# documentation files. Its dependencies come from the binaries (dpkg-shlibdeps).
find_program(GZIP gzip REQUIRED)
set(debian_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/lexomat)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog)
add_custom_target(lexomat_debian_docs ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} packaging/copyright DESTINATION ${debian_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexomat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lexomat")
set(CPACK_PACKAGE_CONTACT "Lexomat <dev@lexomat.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German word-guessing game")
# No semicolon in it: CMake would take it for a list separator.
set(CPACK_PACKAGE_DESCRIPTION "\
Pick a word list, read the hint, see how many letters the word has, and\n\
type letters: every right letter is uncovered wherever it stands and earns\n\
points, every wrong one costs points. The game is played from the keyboard\n\
alone, with a German user interface. It comes with word lists of its own,\n\
and players make theirs in the list editor lexomat-listen, by hand or from\n\
a spreadsheet's CSV table, or pack them from text with lexomat-dat.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LEXOMAT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The cues load libpulse at run time, so dpkg-shlibdeps cannot see it; every function they use is
# in libpulse0 since 0.99.1, as its symbols file says. The found dependencies are added to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0 (>= 0.99.1)")
# Qt's own German texts (buttons, the font dialog) come with the game (qtbase_de.qm beside the
# program), so Qt's translations package is no longer recommended.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/games-link.cmake)
include(CPack)
