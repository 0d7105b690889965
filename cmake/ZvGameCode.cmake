# Game code depends on the screen layout, so every folder above the engine is
# compiled once per layout: an object library per folder and layout, gathered
# into one archive per layout (the stages and the game flow call each other).
set(ZV_GAME_FOLDERS game player enemies enemies/families enemies/bullets
    stages/common stages/scene2 stages/scene3 stages/scene4 stages/scene5
    stages/scene6 stages/scene7 stages/scene8 stages/scene9)

function(zv_game_code layout)
  set(objs)
  foreach(folder ${ZV_GAME_FOLDERS})
    string(REPLACE "/" "_" tname ${folder})
    set(t zv_${tname}_${layout})
    file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(srcs)
      add_library(${t} OBJECT ${srcs})
      target_include_directories(${t} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/include)
      if(layout STREQUAL "640")
        target_compile_definitions(${t} PUBLIC ZV_LAYOUT_640=1)
      endif()
      list(APPEND objs $<TARGET_OBJECTS:${t}>)
    endif()
  endforeach()
  add_library(zv_gamecode_${layout} STATIC ${objs})
  target_include_directories(zv_gamecode_${layout} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/include)
  if(layout STREQUAL "640")
    target_compile_definitions(zv_gamecode_${layout} PUBLIC ZV_LAYOUT_640=1)
  endif()
  target_link_libraries(zv_gamecode_${layout} PUBLIC zv_engine)
endfunction()
