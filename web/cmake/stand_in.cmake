# The browser build cannot link the desktop's native libraries. Each package it leaves out
# is found as an empty stand-in target, so the tree configures as it is; the targets that
# would need the real library are simply never built for the web (see web/CMakeLists.txt).
function(zorvikon_web_stand_in package)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      add_library(${target} INTERFACE IMPORTED GLOBAL)
    endif()
  endforeach()
  set(${package}_FOUND TRUE PARENT_SCOPE)
endfunction()
