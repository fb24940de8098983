# Installation: the program with its starting position and help file in one folder
# (lib/tolvex), a games/tolvex link, the desktop integration files, the manual page
# and the package documents. The Debian package is made from the same rules with
# CPack (`cpack` in the build folder, or the tolvex_deb target).
include(GNUInstallDirs)

set(TOLVEX_APP_DIR "lib/tolvex")
# Games go to <prefix>/games on Debian, which is on every player's PATH.
set(TOLVEX_LINK_DIR "games" CACHE STRING "Folder below the prefix for the program's link")

# The help file sits beside the program, named after it; a translated one
# carries its language ("tolvex_de.HLP"). Every help/tolvex_<language>.html is one.
file(GLOB TOLVEX_TRANSLATED_HELP CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/help/tolvex_*.html")
set(_tolvex_help_copies "")
foreach(_page IN LISTS TOLVEX_TRANSLATED_HELP)
  get_filename_component(_name "${_page}" NAME_WE)
  list(APPEND _tolvex_help_copies
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_page}" "$<TARGET_FILE_DIR:tolvex>/${_name}.HLP")
endforeach()
add_custom_target(tolvex_help ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          "${PROJECT_SOURCE_DIR}/help/tolvex.html" "$<TARGET_FILE_DIR:tolvex>/tolvex.HLP"
  ${_tolvex_help_copies}
  DEPENDS "${PROJECT_SOURCE_DIR}/help/tolvex.html" ${TOLVEX_TRANSLATED_HELP}
  COMMENT "Copying the help files beside the program"
  VERBATIM)

# The manual page and the changelog, compressed as Debian wants them (gzip -9n:
# no name and no time stamp inside, so every build gives the same bytes).
set(TOLVEX_PACKAGE_OUT "${PROJECT_BINARY_DIR}/package")
configure_file("${PROJECT_SOURCE_DIR}/package/tolvex.6.in" "${TOLVEX_PACKAGE_OUT}/tolvex.6" @ONLY)
find_program(TOLVEX_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT "${TOLVEX_PACKAGE_OUT}/tolvex.6.gz" "${TOLVEX_PACKAGE_OUT}/changelog.gz"
  COMMAND ${TOLVEX_GZIP} -9nc "${TOLVEX_PACKAGE_OUT}/tolvex.6" > "${TOLVEX_PACKAGE_OUT}/tolvex.6.gz"
  COMMAND ${TOLVEX_GZIP} -9nc "${PROJECT_SOURCE_DIR}/package/changelog" > "${TOLVEX_PACKAGE_OUT}/changelog.gz"
  DEPENDS "${TOLVEX_PACKAGE_OUT}/tolvex.6" "${PROJECT_SOURCE_DIR}/package/changelog"
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(tolvex_package_docs ALL
  DEPENDS "${TOLVEX_PACKAGE_OUT}/tolvex.6.gz" "${TOLVEX_PACKAGE_OUT}/changelog.gz")

set(TOLVEX_DATA_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS tolvex RUNTIME DESTINATION "${TOLVEX_APP_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/default.int" DESTINATION "${TOLVEX_APP_DIR}"
        PERMISSIONS ${TOLVEX_DATA_PERMISSIONS})
install(FILES "${PROJECT_SOURCE_DIR}/help/tolvex.html" DESTINATION "${TOLVEX_APP_DIR}"
        RENAME tolvex.HLP PERMISSIONS ${TOLVEX_DATA_PERMISSIONS})
foreach(_page IN LISTS TOLVEX_TRANSLATED_HELP)
  get_filename_component(_name "${_page}" NAME_WE)
  install(FILES "${_page}" DESTINATION "${TOLVEX_APP_DIR}"
          RENAME "${_name}.HLP" PERMISSIONS ${TOLVEX_DATA_PERMISSIONS})
endforeach()
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TOLVEX_LINK_DIR}\")
  file(CREATE_LINK \"../${TOLVEX_APP_DIR}/tolvex\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TOLVEX_LINK_DIR}/tolvex\" SYMBOLIC)
")

# The desktop files as the build translated them (res/CMakeLists.txt).
install(FILES "${TOLVEX_DESKTOP_ENTRY}" RENAME "${TOLVEX_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${TOLVEX_MIME_PACKAGE}" RENAME "${TOLVEX_APP_ID}.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${TOLVEX_METAINFO}" RENAME "${TOLVEX_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${PROJECT_SOURCE_DIR}/res/images/icon-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${TOLVEX_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/res/images/icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${TOLVEX_APP_ID}.svg")
# The one-colour icon that desktops draw in their own colour (panels, dark themes).
install(FILES "${PROJECT_SOURCE_DIR}/res/images/icon-symbolic.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps" RENAME "${TOLVEX_APP_ID}-symbolic.svg")
install(FILES "${TOLVEX_PACKAGE_OUT}/tolvex.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PROJECT_SOURCE_DIR}/package/copyright" "${TOLVEX_PACKAGE_OUT}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tolvex")

# The Debian package. Its version is the project's (project() in CMakeLists.txt).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tolvex")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Tolvex developers <developers@tolvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-block puzzle on a 4 by 5 board")
# CPack puts the summary line first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ten pieces fill a board of 4 by 5 cells and leave two cells free: slide
them one cell at a time, by dragging with the mouse or by double-clicking,
until the big square leaves the board through the gap in its top edge.
.
A step counter and a game clock keep the score, every move can be undone
and redone, and a game in progress can be saved and opened again.")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins that no library link names: Qt's Wayland platform and its SVG icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, libqt6svg6")
# Qt's own texts (the message boxes' buttons) in the player's language, and a
# font with the glyphs of the Chinese, Japanese and Korean translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
