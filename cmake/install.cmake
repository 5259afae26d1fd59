# Installs the framework for other games: every library made with zorvikon_library (the
# game's own excepted), the headers of their folders, and a package config, so that an
# outside project writes find_package(Zorvikon) and links Zorvikon::engine, Zorvikon::core...
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The selfie game and the demos are built on the framework, not part of it.
set(ZORVIKON_NOT_INSTALLED game demos)

get_property(zorvikon_installed GLOBAL PROPERTY ZORVIKON_LIBRARIES)
list(REMOVE_ITEM zorvikon_installed ${ZORVIKON_NOT_INSTALLED})

# Headers keep their path from the top of the tree, as the code includes them.
set(zorvikon_header_dirs "")
foreach(library IN LISTS zorvikon_installed)
  get_target_property(source_dir ${library} SOURCE_DIR)
  file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source_dir}")
  list(APPEND zorvikon_header_dirs "${relative}")
endforeach()
list(REMOVE_DUPLICATES zorvikon_header_dirs)
foreach(dir IN LISTS zorvikon_header_dirs)
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
  # A folder's *_internal.h is for its own sources only (the physics one names Bullet).
  list(FILTER headers EXCLUDE REGEX "_internal\\.h$")
  install(FILES ${headers} DESTINATION include/zorvikon/${dir})
endforeach()

install(TARGETS ${zorvikon_installed} EXPORT ZorvikonTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The names a game links, Zorvikon::<name> (the docs' check reads them).
set(ZORVIKON_EXPORTED_NAMES ${zorvikon_installed} front_end window video)

# The front-ends: the headless one and the loaders of the modules in a library, the window
# and video modules in a folder of their own (an executable takes them beside itself).
install(TARGETS zorvikon_front_end zorvikon_window glowpost_video EXPORT ZorvikonTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zorvikon)
install(FILES
  app/art_paths.h app/confirm_prompt.h app/exit_codes.h app/front_ends.h app/module_file.h app/options.h
  app/program.h app/sdl_module.h app/sdl_module_entry.h app/session.h app/video_module.h app/video_module_entry.h
  DESTINATION include/zorvikon/app)

set(zorvikon_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Zorvikon)
install(EXPORT ZorvikonTargets NAMESPACE Zorvikon:: DESTINATION ${zorvikon_package_dir})
configure_package_config_file(cmake/ZorvikonConfig.cmake.in "${CMAKE_BINARY_DIR}/ZorvikonConfig.cmake"
  INSTALL_DESTINATION ${zorvikon_package_dir})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file("${CMAKE_BINARY_DIR}/ZorvikonConfigVersion.cmake" COMPATIBILITY SameMinorVersion)
install(FILES "${CMAKE_BINARY_DIR}/ZorvikonConfig.cmake" "${CMAKE_BINARY_DIR}/ZorvikonConfigVersion.cmake"
  cmake/ZorvikonFrontEnd.cmake DESTINATION ${zorvikon_package_dir})
