# `cmake --install BUILD [--prefix DIR]`: the game, its content, a desktop
# entry and an icon. The game finds its content from its own place
# (<prefix>/bin/../share/backcountry/content), so the installed tree can be
# moved as a whole.
include(GNUInstallDirs)
install(TARGETS backcountry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/backcountry/content
        PATTERN "README.md" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/backcountry.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/backcountry.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
