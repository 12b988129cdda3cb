set(KELVRA_BUILDER_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The builder's sources")
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,nodynamic-undefined-weak" KELVRA_LINKER_RESOLVES_UNDEFINED_WEAK)

# kelvra_application(<name>
#                    CLASSPATH <dirs and jars...>          application classes (system class loader)
#                    [BOOTCLASSPATH <dirs and jars...>]    boot classes; default: the class library
#                    [MAIN_CLASS <name> | MAIN_CLASS none] overrides the description's main class
#                    DESCRIPTION <file>                    sizes, priority map, properties, ...
#                    [DEPENDS <targets or files...>]       what produces the class path entries
#                    [RESOURCES <NAME=FILE or DIR...>]     built-in resources: one file under a name,
#                                                          or every file under a directory
#                    [SOURCES <extra .cpp files...>])
# Runs the builder at build time and links its outputs with the runtime into the executable
# <name>. The builder prints the size of the class image.
function(kelvra_application name)
  cmake_parse_arguments(APP "" "DESCRIPTION;MAIN_CLASS" "CLASSPATH;BOOTCLASSPATH;DEPENDS;SOURCES;RESOURCES" ${ARGN})
  if(NOT APP_DESCRIPTION)
    message(FATAL_ERROR "kelvra_application(${name}): DESCRIPTION is required")
  endif()
  if(NOT APP_BOOTCLASSPATH AND TARGET kelvra_classlib)
    set(APP_BOOTCLASSPATH ${KELVRA_CLASSLIB_CLASSES_DIR})
    # The target orders the build; the jar (rewritten with every compilation of the library)
    # makes a changed class library rebuild the image.
    list(APPEND APP_DEPENDS kelvra_classlib ${KELVRA_CLASSLIB_JAR})
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.builder)
  set(args --description ${APP_DESCRIPTION} --output ${out})
  foreach(entry IN LISTS APP_BOOTCLASSPATH)
    list(APPEND args --bootcp ${entry})
  endforeach()
  foreach(entry IN LISTS APP_CLASSPATH)
    list(APPEND args --cp ${entry})
  endforeach()
  if(APP_MAIN_CLASS)
    list(APPEND args --main-class ${APP_MAIN_CLASS})
  endif()
  foreach(entry IN LISTS APP_RESOURCES)
    if(entry MATCHES "=")
      list(APPEND args --resource ${entry})
      string(REGEX REPLACE "^[^=]*=" "" file ${entry})
      list(APPEND APP_DEPENDS ${file})
    else()
      list(APPEND args --resources ${entry})
      file(GLOB_RECURSE dir_files CONFIGURE_DEPENDS ${entry}/*)
      list(APPEND APP_DEPENDS ${dir_files})
    endif()
  endforeach()
  set(outputs ${out}/application.cpp ${out}/image.S ${out}/image.bin ${out}/resources.bin)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND kelvrabuilder ${args}
    DEPENDS kelvrabuilder ${APP_DESCRIPTION} ${APP_DEPENDS}
    COMMENT "Building the class image of ${name}"
    VERBATIM)
  # The assembler file pulls the blobs in with .incbin.
  set_source_files_properties(${out}/image.S PROPERTIES OBJECT_DEPENDS "${out}/image.bin;${out}/resources.bin")
  add_executable(${name} ${out}/application.cpp ${out}/image.S ${APP_SOURCES}
                 ${CMAKE_SOURCE_DIR}/apps/kelvravm/main.cpp
                 ${KELVRA_BUILDER_DIR}/nativeentry_placeholders.cpp)
  target_link_libraries(${name} PRIVATE kelvra_runtime)
  # A native without an implementation is a weak reference that stays undefined: resolved to null
  # when linking, so the dynamic loader does not look each one up at every start.
  if(KELVRA_LINKER_RESOLVES_UNDEFINED_WEAK)
    target_link_options(${name} PRIVATE -Wl,-z,nodynamic-undefined-weak)
  endif()
  # The C++ runtime library linked in: the dynamic loader then has no library of its own to look
  # thousands of symbols up in at every start. The sanitizer build keeps the shared one its
  # run-time library expects. The executable is linked at a fixed address (-no-pie): the dynamic
  # loader then applies no relative relocations (some 9,000 words of pointer tables, each page of
  # them a copy-on-write fault at every start).
  if(NOT KELVRA_SANITIZE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc -no-pie)
  endif()
  kelvra_warnings(${name})
endfunction()

# kelvra_check_wellknown(<target> CLASSPATH <dirs and jars...> [DEPENDS ...])
# A build step that fails when the classes disagree with the runtime's table of well-known
# classes, fields (object words), methods and layouts (kelvra_wellknown.def, compiled into the
# builder).
function(kelvra_check_wellknown target)
  cmake_parse_arguments(WK "" "" "CLASSPATH;DEPENDS" ${ARGN})
  set(args --check-wellknown)
  foreach(entry IN LISTS WK_CLASSPATH)
    list(APPEND args --bootcp ${entry})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND kelvrabuilder ${args}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS kelvrabuilder ${WK_DEPENDS}
    COMMENT "Checking the well-known classes, fields and methods"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
