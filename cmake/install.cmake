# `cmake --install build --prefix P` lays the game out as it looks for itself: the program in P/bin, and what it reads
# while it runs in P/share/zorvath, where the program finds it from its own folder.
include(GNUInstallDirs)

install(TARGETS zorvath RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvath/authored)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvath/baked
        PATTERN stamps.txt EXCLUDE)

# The desktop's launcher. It is no content of the game, which never reads it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/zorvath.desktop CONTENT [=[[Desktop Entry]
Type=Application
Version=1.5
Name=Zorvath
GenericName=Physics sandbox
Comment=Arm a room, press play, and see how the dummy fares
Exec=zorvath
Icon=zorvath
Terminal=false
Categories=Game;Simulation;
Keywords=physics;ragdoll;sandbox;weapons;
]=])
install(FILES ${PROJECT_BINARY_DIR}/zorvath.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/content/platform/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME zorvath.svg)
