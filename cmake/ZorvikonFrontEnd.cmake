# zorvikon_front_end_executable(<target>): makes <target> a program on the framework's
# front-ends. It links Zorvikon::front_end, lends the window module the engine (the module
# takes the engine from the executable that loads it, so the executable carries every
# engine target the module calls, not only the parts its own code happens to use), and
# puts the module beside the executable, the only place it is loaded from; the video
# decoder's module (Zorvikon::video, loaded with the first video) goes there too.
function(zorvikon_front_end_executable target)
  target_link_libraries(${target} PRIVATE Zorvikon::front_end)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  set(lent Zorvikon::engine Zorvikon::engine_haptics Zorvikon::engine_input Zorvikon::engine_tween Zorvikon::engine_ui
    Zorvikon::front_end)
  set(files "")
  foreach(library IN LISTS lent)
    string(APPEND files ",$<TARGET_FILE:${library}>")
  endforeach()
  # One option, so that CMake does not fold the repeated archive switches into one.
  target_link_options(${target} PRIVATE "LINKER:--whole-archive${files},--no-whole-archive")
  foreach(module IN ITEMS Zorvikon::window Zorvikon::video)
    if(NOT TARGET ${module})
      continue()
    endif()
    get_target_property(imported ${module} IMPORTED)
    if(NOT imported)
      get_target_property(built ${module} ALIASED_TARGET)
      add_dependencies(${target} ${built})
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${module}> $<TARGET_FILE_DIR:${target}>
      VERBATIM)
  endforeach()
endfunction()
