# Run by CPack on the staged files: Debian keeps games in /usr/games (policy 11.11), so the
# package moves the game's link there. It points to the same place, as both folders lie directly
# under /usr; lexomat-dat, a tool, stays in /usr/bin.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(READ_SYMLINK "${usr}/bin/lexomat" target)
file(MAKE_DIRECTORY "${usr}/games")
file(CREATE_LINK "${target}" "${usr}/games/lexomat" SYMBOLIC)
file(REMOVE "${usr}/bin/lexomat")
