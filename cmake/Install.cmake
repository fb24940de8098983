# Installation: the program with its starting position and help file in one folder
# (lib/tolvex), a bin/tolvex link, and the desktop integration files. A Debian
# package is made from the same rules with CPack.
include(GNUInstallDirs)

set(TOLVEX_APP_DIR "lib/tolvex")

# The help file sits beside the program, named after it.
add_custom_target(tolvex_help ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          "${PROJECT_SOURCE_DIR}/help/tolvex.html" "$<TARGET_FILE_DIR:tolvex>/tolvex.HLP"
  DEPENDS "${PROJECT_SOURCE_DIR}/help/tolvex.html"
  COMMENT "Copying the help file beside the program"
  VERBATIM)

install(TARGETS tolvex RUNTIME DESTINATION "${TOLVEX_APP_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/data/default.int" DESTINATION "${TOLVEX_APP_DIR}"
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(FILES "${PROJECT_SOURCE_DIR}/help/tolvex.html" DESTINATION "${TOLVEX_APP_DIR}"
        RENAME tolvex.HLP PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${TOLVEX_APP_DIR}/tolvex\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tolvex\" SYMBOLIC)
")

install(FILES "${PROJECT_SOURCE_DIR}/desktop/org.tolvex.Tolvex.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/desktop/org.tolvex.Tolvex.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${PROJECT_SOURCE_DIR}/desktop/org.tolvex.Tolvex.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 32 48 64 128 256)
  if(size EQUAL 32)
    set(icon "${PROJECT_SOURCE_DIR}/res/images/icon.png")
  else()
    set(icon "${PROJECT_SOURCE_DIR}/res/images/icon-${size}.png")
  endif()
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME org.tolvex.Tolvex.png)
endforeach()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tolvex")
set(CPACK_PACKAGE_VERSION "1.0.1")
set(CPACK_PACKAGE_CONTACT "Tolvex developers <dev@tolvex.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sliding-block puzzle on a 4 by 5 board")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
