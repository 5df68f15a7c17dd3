# The Debian package: `cpack -G DEB` in a release build writes tromsel_<version>-<revision>_<arch>.deb,
# the 'deb' component alone, laid out as Debian's policy wants games. The changelog's newest
# entry gives the revision and the maintainer; its version must be the game's.
set(TROMSEL_DEB ${CMAKE_CURRENT_LIST_DIR})
tromsel_install(deb games share/games/tromsel EXCLUDE_FROM_ALL FONT_LINK)

file(STRINGS ${TROMSEL_DEB}/changelog changelog)
list(GET changelog 0 newest)
if(NOT newest MATCHES "^tromsel \\(([^)]+)-([^)-]+)\\) ")
  message(FATAL_ERROR "packaging/deb/changelog: the first line names no version-revision: ${newest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/deb/changelog: the newest entry is for ${CMAKE_MATCH_1}, the game is "
                      "${PROJECT_VERSION}; write an entry for it")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 signature)
string(REGEX REPLACE "^ -- (.*>).*" "\\1" CPACK_DEBIAN_PACKAGE_MAINTAINER "${signature}")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/deb/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${TROMSEL_DEB}/changelog ${CMAKE_BINARY_DIR}/deb/changelog.Debian
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/deb/changelog.Debian
  DEPENDS ${TROMSEL_DEB}/changelog VERBATIM)
add_custom_target(deb_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/deb/changelog.Debian.gz)
install(FILES ${TROMSEL_DEB}/copyright ${CMAKE_BINARY_DIR}/deb/changelog.Debian.gz
        DESTINATION share/doc/tromsel COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${TROMSEL_DEB}/lintian-overrides DESTINATION share/lintian/overrides RENAME tromsel
        COMPONENT deb EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tromsel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL deb)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)  # the link in the data folder points there
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jump-and-run and puzzle game with a magic wand")
set(CPACK_PACKAGE_DESCRIPTION
    "Tromsel mit der Schimmerkeule is a single-player 2D jump-and-run and puzzle
game. Tromsel walks, jumps and ducks through 40 single-screen levels in three
worlds, makes and removes stones with his magic wand, the Schimmerkeule,
collects money, keys and bonus items, avoids 23 kinds of monsters and walks
a world map between the levels. A level editor makes levels of one's own.
The game speaks German, or English where the system or its options ask for it.")
include(CPack)
