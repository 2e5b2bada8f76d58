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

# Routes played on as one run: a room's name stands for its route in tests/routes, a path for a route elsewhere in
# tests. Unbroken: a route that had to begin its room afresh would not show the rooms leading into each other.
function(add_run name)
  set(routes)
  foreach(step ${ARGN})
    if(step MATCHES "/")
      list(APPEND routes ${PROJECT_SOURCE_DIR}/tests/${step}.route)
    else()
      list(APPEND routes ${PROJECT_SOURCE_DIR}/tests/routes/${step}.route)
    endif()
  endforeach()
  add_test(NAME ${name} COMMAND acornaut-lab pilot ${routes})
  set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "begun afresh")
endfunction()

# A new game from the title, through the prologue and world 1, to the ship that takes the hero on to world 2.
add_run(new-game-to-world-2 Menu Intro1 Intro2 Prologue_bolton Prologue_orbit Prologue_mountain Prologue_1 Prologue_2
        Prologue_mountain2 Prologue_3 Prologue_3chase Level_1a Level_1b Level_1c Level_1d Level_1cs1)

# World 1 played for a perfect tally: the three diamonds, the star and the bonus stage on the way to the ladybug.
add_run(perfect-world-1 Level_1a Level_1b Level_1c perfect/Level_1d)

# Every fruit and enemy that the tally counts, reached by play, in rooms that a search goes through quickly when it
# goes on first from what has been used for good, as Level_1d, whose uses each open the way to the next. The search
# goes the same way however busy the machine is, so it is given time enough for a slow one: what it finds must not
# depend on the machine's speed.
add_test(NAME reach COMMAND acornaut-lab reach Level_1a Level_1d Level_4c Level_5e Level_6a --used-first --jobs 3
                            --seconds 600)

# No pool of the river is a trap: from the bed of each, and of each reach of one between its stones, of the channel
# under the far bank and of the pool under the falls, he climbs out and goes on to the way out. The fish are left out:
# one that swallows him ends the run by design, and whether it is by him depends on the moment that he falls in.
foreach(bed 368,592 520,592 800,592 950,592 1250,592 1400,592 1470,592 1600,592 1920,592 2070,592 2480,576
            2850,688)
  string(REPLACE "," "-" name ${bed})
  add_test(NAME falls-Level_2cs3-${name} COMMAND acornaut-lab pilot ${PROJECT_SOURCE_DIR}/tests/falls/Level_2cs3.route
                                                 --at ${bed} --without Bigfish)
endforeach()

foreach(room ${room_sources})
  get_filename_component(name ${room} NAME_WE)
  add_test(NAME saves-${name} COMMAND acornaut-lab saves ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

add_test(NAME tiled COMMAND ${PROJECT_SOURCE_DIR}/tests/tiled_test.sh $<TARGET_FILE:acornaut-lab>
                            ${PROJECT_SOURCE_DIR}/content/rooms)
add_test(NAME text COMMAND ${PROJECT_SOURCE_DIR}/tests/text_test.sh ${PROJECT_SOURCE_DIR}/src)
add_test(NAME window COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${PROJECT_SOURCE_DIR}/tests/window_test.sh
                             $<TARGET_FILE:acornaut>)

# Each world in Time Trial and in YOLO: the title's level select, the world's own routes, and a boss route that
# ends at the completion screen, which goes back to the title, and finds the world recorded as finished in that mode.
# YOLO has one life, so a death anywhere fails its run.
function(add_challenge mode world)
  set(trials trials/${world}-${mode})
  set(routes ${ARGN})
  list(TRANSFORM routes REPLACE "^boss/" "${trials}/")
  add_run(${mode}-${world} ${trials}/Menu ${routes})
  if(mode STREQUAL "yolo")
    set_tests_properties(${mode}-${world} PROPERTIES FAIL_REGULAR_EXPRESSION "begun afresh;[1-9][0-9]* deaths?,")
  endif()
endfunction()
foreach(mode trial yolo)
  add_challenge(${mode} fields trials/fields/Level_1a trials/fields/Level_1b Level_1c boss/Level_1d)
  add_challenge(${mode} forest Level_2a Level_2b boss/Level_2c)
  add_challenge(${mode} caves Level_3a trials/caves/Level_3b Level_3c boss/Level_3d)
  add_challenge(${mode} woods Level_4a Level_4b Level_4c Level_4d Level_4e Level_4f boss/Level_4g)
  add_challenge(${mode} mountains trials/mountains/Level_5a trials/mountains/Level_5b trials/mountains/Level_5c
                trials/mountains/Level_5d Level_5e Level_5f Level_5g boss/Level_5boss)
  add_challenge(${mode} city Level_6a Level_6b Level_6c trials/city/Level_6d Level_6e boss/Level_6f)
endforeach()

# Worlds in one go, as a player would. Worlds 2 and 3 from the forest's edge, over the dwarf, the hut and the river,
# through the caves and over the dragon to the nymph's spring; world 4 from the nymph's glade to the mountains, with the three diamonds, the
# Shadowman's bonus stage and every phase of the witch; world 5 from the butler's farewell over the bear to the city;
# world 6 from the city's edge through the robot and the ending to the title.
add_run(tour-forest-and-caves Level_2a Level_2b Level_2c Level_2cs1 Level_2cs2 Level_2cs3 Level_3a Level_3b
        Level_3c Level_3d Level_3cs1 Level_3cs2)
add_run(tour-woods Level_4cs1 Level_4a Level_4b Level_4c Level_4d Level_4e Level_4f trials/woods-bonus/Level_4g
        Level_4bonus Level_4g Level_4cs2)
add_run(tour-mountains Level_5a Level_5b Level_5c Level_5d Level_5e Level_5f Level_5g Level_5boss)
add_run(tour-city Level_6a Level_6b Level_6c Level_6d Level_6e Level_6f)
