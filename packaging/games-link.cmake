# Run by CPack on the staged files: Debian keeps games in /usr/games (policy 11.11), so the
# package moves the links of the game and of its list editor there. They point to the same place,
# as both folders lie directly under /usr; lexomat-dat, a tool, stays in /usr/bin.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
foreach(program lexomat lexomat-listen)
  file(READ_SYMLINK "${usr}/bin/${program}" target)
  file(CREATE_LINK "${target}" "${usr}/games/${program}" SYMBOLIC)
  file(REMOVE "${usr}/bin/${program}")
endforeach()
