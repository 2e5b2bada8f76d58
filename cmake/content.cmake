# The bake: content/ becomes the files that the game loads, and the typed names that its code uses.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(user_cache $ENV{XDG_CACHE_HOME})
elseif(DEFINED ENV{HOME})
  set(user_cache $ENV{HOME}/.cache)
else()
  set(user_cache ${PROJECT_BINARY_DIR}/cache)
endif()
set(ACORNAUT_BAKE_CACHE ${user_cache}/acornaut-bake CACHE PATH "Where baked results are kept between builds")

find_sources(baking_sources tools/bake/*.cpp "/main.cpp")
add_library(baking STATIC ${baking_sources})
target_link_libraries(baking PUBLIC PkgConfig::XML PkgConfig::VECTOR_ART Threads::Threads)
add_executable(acornaut-bake tools/bake/main.cpp)
target_link_libraries(acornaut-bake PRIVATE baking)

set(baked_content ${PROJECT_BINARY_DIR}/content)
set(generated ${PROJECT_BINARY_DIR}/generated)

find_sources(content_sources content/*)
set(sprite_headers ${content_sources})
list(FILTER sprite_headers INCLUDE REGEX "^content/(sprites|scenery)/.*\\.svg$")
list(TRANSFORM sprite_headers REPLACE "^content/(.*)\\.svg$" "${generated}/\\1.h")

# The list changes when a file is removed, which no time stamp would show.
file(CONFIGURE OUTPUT content.list CONTENT "${content_sources}")

# The sanitizers would stop the bake over what the font libraries never free.
add_custom_command(
  OUTPUT content.stamp
  BYPRODUCTS ${generated}/catalogue.cpp ${generated}/sounds.h ${generated}/rooms.h ${sprite_headers}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:acornaut-bake> all
          ${PROJECT_SOURCE_DIR}/content ${baked_content} ${generated} ${ACORNAUT_BAKE_CACHE}
  COMMAND ${CMAKE_COMMAND} -E touch content.stamp
  DEPENDS acornaut-bake ${content_sources} ${PROJECT_BINARY_DIR}/content.list
  COMMENT "Baking content")
add_custom_target(bake DEPENDS content.stamp)

add_library(catalogue STATIC ${generated}/catalogue.cpp)
target_include_directories(catalogue PUBLIC ${generated})
add_dependencies(catalogue bake)
