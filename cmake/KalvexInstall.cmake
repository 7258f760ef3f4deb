# Installation on a freedesktop system: the two programs, the desktop entry,
# the AppStream metainfo, the icon in the hicolor theme and the man pages.
#
# Included after every subdirectory, so the rules for the window program
# apply once its target exists; without it (KALVEX_BUILD_GUI=OFF) only the
# command-line tool and its man page are installed.
include(GNUInstallDirs)
# The package kalvex; the Python module installs as component python.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME kalvex)

# The application id names the desktop entry, the metainfo and the icon.
set(KALVEX_APP_ID io.github.kalvex.Kalvex)
set(KALVEX_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

install(TARGETS kalvex-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian wants man pages compressed with gzip -9n; man reads them either way.
find_program(KALVEX_GZIP gzip REQUIRED)
set(KALVEX_MAN_PAGES kalvex-calc.1)
if(TARGET kalvex)
  list(APPEND KALVEX_MAN_PAGES kalvex.1)
endif()
set(KALVEX_COMPRESSED_MAN_PAGES)
foreach(page IN LISTS KALVEX_MAN_PAGES)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${KALVEX_GZIP} -9n -c ${KALVEX_DATA_DIR}/${page} > ${compressed}
    DEPENDS ${KALVEX_DATA_DIR}/${page}
    COMMENT "Compressing man page ${page}"
    VERBATIM)
  list(APPEND KALVEX_COMPRESSED_MAN_PAGES ${compressed})
endforeach()
add_custom_target(kalvex_man_pages ALL DEPENDS ${KALVEX_COMPRESSED_MAN_PAGES})
install(FILES ${KALVEX_COMPRESSED_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence, where Debian looks for a package's copyright, and the
# changelog, in Debian's format and compressed like the man pages.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kalvex RENAME copyright)
set(KALVEX_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${KALVEX_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc
  COMMAND ${KALVEX_GZIP} -9n -c ${KALVEX_DATA_DIR}/changelog > ${KALVEX_CHANGELOG}
  DEPENDS ${KALVEX_DATA_DIR}/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(kalvex_changelog ALL DEPENDS ${KALVEX_CHANGELOG})
install(FILES ${KALVEX_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kalvex)

if(TARGET kalvex)
  install(TARGETS kalvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${KALVEX_DATA_DIR}/${KALVEX_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KALVEX_DATA_DIR}/${KALVEX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  foreach(size IN ITEMS 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/res/icons/128-${size}.png
      DESTINATION ${icons}/${size}x${size}/apps
      RENAME ${KALVEX_APP_ID}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/res/icons/128.svg
    DESTINATION ${icons}/scalable/apps
    RENAME ${KALVEX_APP_ID}.svg)
endif()

if(TARGET kalvex_python)
  # The Python module's package has the licence and the changelog too.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-kalvex
    RENAME copyright COMPONENT python)
  install(FILES ${KALVEX_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-kalvex
    COMPONENT python)
endif()
