enable_testing()

find_sources(test_sources tests/*.cpp)
add_executable(acornaut-tests ${test_sources})
target_include_directories(acornaut-tests PRIVATE tests)
target_link_libraries(acornaut-tests PRIVATE game lab host baking GTest::gtest_main)
# Tests take far longer to optimise than to run.
target_compile_options(acornaut-tests PRIVATE -O0)
target_precompile_headers(acornaut-tests PRIVATE ${standard_headers} <filesystem> <fstream> <gtest/gtest.h>)

set(shards 8)
foreach(shard RANGE 1 ${shards})
  math(EXPR index "${shard} - 1")
  add_test(NAME unit-${shard} COMMAND acornaut-tests --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(unit-${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
endforeach()

find_sources(routes tests/routes/*.route)
foreach(route ${routes})
  get_filename_component(name ${route} NAME_WE)
  add_test(NAME route-${name} COMMAND acornaut-lab pilot ${PROJECT_SOURCE_DIR}/${route})
endforeach()

foreach(room ${room_sources})
  get_filename_component(name ${room} NAME_WE)
  add_test(NAME saves-${name} COMMAND acornaut-lab saves ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()
add_test(NAME tiled COMMAND ${PROJECT_SOURCE_DIR}/tests/tiled_test.sh $<TARGET_FILE:acornaut-lab>
                            ${PROJECT_SOURCE_DIR}/content/rooms)
add_test(NAME window COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${PROJECT_SOURCE_DIR}/tests/window_test.sh
                             $<TARGET_FILE:acornaut>)
