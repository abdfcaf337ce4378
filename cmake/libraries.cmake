find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 egl glesv2 openal vorbisfile pangocairo fontconfig yaml-cpp pugixml libpng spdlog)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d gif Threads::Threads)
