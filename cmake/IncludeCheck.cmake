# Every file includes what it uses. Without the precompiled headers
# (-DKELVANE_PCH=OFF) a source that leans on a header it does not include
# fails to compile, and so does a header: each is compiled alone as well, in a
# source of its own that includes nothing else (built under headers/ of the
# build folder), with the include folders and definitions of the files that
# use it. A core header that needs a widget header fails there too.
#
# kelvane_objects compiles every object of the build and links nothing: the
# "includes" preset builds it (scripts/dev.sh test). The objects go through
# ccache like any other, so a clone compiles only what changed.

# kelvane_compile_headers(<name> ROOT <folder> HEADERS <header>... LINKS <target>...)
# Without the precompiled headers: one object library <name> of a source per
# header, each including its header by its path below ROOT, as the program's
# files do, and linking what the files that use it link. Each folder's
# CMakeLists.txt compiles its own headers.
function(kelvane_compile_headers name)
  if(KELVANE_PCH)
    return()
  endif()
  cmake_parse_arguments(arg "" "ROOT" "HEADERS;LINKS" ${ARGN})
  set(sources)
  foreach(header IN LISTS arg_HEADERS)
    file(RELATIVE_PATH included "${arg_ROOT}" "${header}")
    set(source "${PROJECT_BINARY_DIR}/headers/${name}/${included}.cpp")
    file(GENERATE OUTPUT "${source}" CONTENT "#include \"${included}\"\n")
    list(APPEND sources "${source}")
  endforeach()
  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_include_directories(${name} PRIVATE "${arg_ROOT}")
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# The targets that compile sources, in `folder` and the folders below it.
function(kelvane_compiled_targets folder out)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  set(compiled)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND compiled ${t})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subfolders)
    kelvane_compiled_targets("${sub}" below)
    list(APPEND compiled ${below})
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# Called at the end of the top CMakeLists.txt, once every target is known.
function(kelvane_objects_target)
  kelvane_compiled_targets("${PROJECT_SOURCE_DIR}" targets)
  set(objects)
  foreach(t IN LISTS targets)
    list(APPEND objects "$<TARGET_OBJECTS:${t}>")
  endforeach()
  add_custom_target(kelvane_objects DEPENDS ${objects})
endfunction()
