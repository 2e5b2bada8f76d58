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

# A new game from the title, through the prologue and world 1, to the ship that takes the hero on to world 2.
set(first_rooms Menu Intro1 Intro2 Prologue_bolton Prologue_orbit Prologue_mountain Prologue_1 Prologue_2
                Prologue_mountain2 Prologue_3 Prologue_3chase Level_1a Level_1b Level_1c Level_1d Level_1cs1)
list(TRANSFORM first_rooms PREPEND ${PROJECT_SOURCE_DIR}/tests/routes/)
list(TRANSFORM first_rooms APPEND .route)
add_test(NAME new-game-to-world-2 COMMAND acornaut-lab pilot ${first_rooms})
# Unbroken: a route that had to begin its room afresh would not show the rooms leading into each other.
set_tests_properties(new-game-to-world-2 PROPERTIES FAIL_REGULAR_EXPRESSION "begun afresh")

# World 1 played for a perfect tally: the three diamonds, the star and the bonus stage on the way to the ladybug.
set(world_1 Level_1a Level_1b Level_1c)
list(TRANSFORM world_1 PREPEND ${PROJECT_SOURCE_DIR}/tests/routes/)
list(TRANSFORM world_1 APPEND .route)
add_test(NAME perfect-world-1 COMMAND acornaut-lab pilot ${world_1} ${PROJECT_SOURCE_DIR}/tests/perfect/Level_1d.route)
set_tests_properties(perfect-world-1 PROPERTIES FAIL_REGULAR_EXPRESSION "begun afresh")

foreach(room ${room_sources})
  get_filename_component(name ${room} NAME_WE)
  add_test(NAME saves-${name} COMMAND acornaut-lab saves ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

add_test(NAME tiled COMMAND ${PROJECT_SOURCE_DIR}/tests/tiled_test.sh $<TARGET_FILE:acornaut-lab>
                            ${PROJECT_SOURCE_DIR}/content/rooms)
add_test(NAME window COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${PROJECT_SOURCE_DIR}/tests/window_test.sh
                             $<TARGET_FILE:acornaut>)

# A whole world in Time Trial: the title's level select, the world's own routes, and a boss route that ends at the
# tally, since the trial goes back to the title from there.
set(woods_routes Level_4a Level_4b Level_4c Level_4d Level_4e Level_4f)
list(TRANSFORM woods_routes PREPEND ${PROJECT_SOURCE_DIR}/tests/routes/)
list(TRANSFORM woods_routes APPEND .route)
add_test(NAME trial-woods COMMAND acornaut-lab pilot ${PROJECT_SOURCE_DIR}/tests/trials/woods/Menu.route ${woods_routes}
                                  ${PROJECT_SOURCE_DIR}/tests/trials/woods/Level_4g.route)

# World 4 in one go, as a player would: the nymph's glade to the mountains, with the three diamonds, the Shadowman's
# bonus stage, and every phase of the witch.
set(woods_tour Level_4cs1 Level_4a Level_4b Level_4c Level_4d Level_4e Level_4f)
list(TRANSFORM woods_tour PREPEND ${PROJECT_SOURCE_DIR}/tests/routes/)
list(TRANSFORM woods_tour APPEND .route)
add_test(NAME tour-woods
         COMMAND acornaut-lab pilot ${woods_tour} ${PROJECT_SOURCE_DIR}/tests/trials/woods-bonus/Level_4g.route
                 ${PROJECT_SOURCE_DIR}/tests/routes/Level_4bonus.route ${PROJECT_SOURCE_DIR}/tests/routes/Level_4g.route
                 ${PROJECT_SOURCE_DIR}/tests/routes/Level_4cs2.route)
