# pkg-config answers for the desktop's libraries only: every module asked for in the
# browser build is an empty stand-in (see stand_in.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/stand_in.cmake)
set(PkgConfig_FOUND TRUE)
set(PKG_CONFIG_FOUND TRUE)
macro(pkg_check_modules prefix)
  zorvikon_web_stand_in(${prefix} PkgConfig::${prefix})
  set(${prefix}_FOUND TRUE)
endmacro()
macro(pkg_search_module prefix)
  pkg_check_modules(${prefix})
endmacro()
