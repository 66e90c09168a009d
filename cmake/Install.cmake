# `cmake --install` puts the app in place as a desktop program: the binary in bin/, its
# assets in share/sansu/ (where the binary looks for them), a launcher, the icon at the
# hicolor theme's sizes and AppStream metainfo, all named by the app's identifier.
set(SANSU_DESKTOP_FILE "${CMAKE_BINARY_DIR}/desktop/${SANSU_APP_ID}.desktop")
set(SANSU_METAINFO_FILE "${CMAKE_BINARY_DIR}/desktop/${SANSU_APP_ID}.metainfo.xml")
configure_file(${CMAKE_SOURCE_DIR}/desktop/sansu.desktop.in ${SANSU_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/sansu.metainfo.xml.in ${SANSU_METAINFO_FILE} @ONLY)

install(TARGETS sansu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sansu)
install(FILES ${SANSU_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SANSU_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/sansu-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SANSU_APP_ID}.png)
endforeach()
