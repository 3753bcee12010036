# Helpers that lay the programs down in the kit tree (build/kit/...) and register tests.

set(KIT_DIR ${CMAKE_BINARY_DIR}/kit)

# kit_add_program(<target> FOLDER <folder in the kit> SOURCES ... LIBS ...)
# The executable lands in build/kit/<folder>/ and installs to <prefix>/<folder>/.
function(kit_add_program target)
  cmake_parse_arguments(P "" "FOLDER" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${KIT_DIR}/${P_FOLDER})
  install(TARGETS ${target} RUNTIME DESTINATION "${P_FOLDER}")
endfunction()

# kit_add_files(FOLDER <folder in the kit> FILES ...)
# Copies files that a program keeps in its own folder (cursors, skins) into the kit tree.
function(kit_add_files)
  cmake_parse_arguments(P "" "FOLDER" "FILES" ${ARGN})
  file(MAKE_DIRECTORY "${KIT_DIR}/${P_FOLDER}")
  foreach(f ${P_FILES})
    get_filename_component(name ${f} NAME)
    configure_file(${f} "${KIT_DIR}/${P_FOLDER}/${name}" COPYONLY)
  endforeach()
  install(FILES ${P_FILES} DESTINATION "${P_FOLDER}")
endfunction()

# kit_data_folders(<name>...): the empty data folders beside the programs.
function(kit_data_folders)
  foreach(d ${ARGN})
    file(MAKE_DIRECTORY ${KIT_DIR}/${d})
    install(DIRECTORY DESTINATION ${d})
  endforeach()
endfunction()

# kit_add_test(<name> SOURCES ... LIBS ...)
# A Qt Test program run by ctest, headless. KIT_TEST_DATA points at the test's data folder,
# KIT_BUILD_KIT at the built kit tree.
function(kit_add_test name)
  if(NOT KIT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test kit_testsupport ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    KIT_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    KIT_BUILD_KIT="${KIT_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kit_add_benchmark(<name> SOURCES ... LIBS ...): built only with KIT_BUILD_BENCHMARKS, never run by ctest.
function(kit_add_benchmark name)
  if(NOT KIT_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  target_compile_definitions(${name} PRIVATE KIT_BUILD_KIT="${KIT_DIR}")
endfunction()
