# SPDX-License-Identifier: MIT
# The web build's tests: the game's headless suites compiled to WebAssembly
# and run under node, and the page played in headless Chromium, Firefox and
# WebKitGTK.
foreach(suite scenegraph runtime scene game ui text)
  include(${CMAKE_CURRENT_LIST_DIR}/../${suite}/tests.cmake)
endforeach()
# The text suite reads its test fonts at the paths they have in the build
# folder, and the page's own fonts where the page has them.
add_dependencies(test_text velmoran_web_fonts)
target_link_options(test_text PRIVATE
  "SHELL:--embed-file ${test_fonts}@${test_fonts}"
  "SHELL:--embed-file ${VELMORAN_WEB_FONT_DIR}@/fonts")

# The page, served from 127.0.0.1 and played in headless Chromium through
# puppeteer-core, which npm installs from the committed lock file into the
# build folder as part of the build (again only when the lock file
# changes), so that the tests and the figures find it there.
set(web_node ${CMAKE_CURRENT_BINARY_DIR}/web_node)
foreach(file package.json package-lock.json browser.js webkit.js page_figures.js)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${file} ${web_node}/${file} COPYONLY)
endforeach()
find_program(VELMORAN_NPM npm REQUIRED)
set(browser_driver_installed ${web_node}/node_modules/.package-lock.json)
# npm's cache (and its logs) in the build tree, not in the home.
add_custom_command(OUTPUT ${browser_driver_installed}
  COMMAND ${VELMORAN_NPM} ci --no-audit --no-fund --loglevel=error --cache=${web_node}/npm-cache
    --update-notifier=false
  DEPENDS ${web_node}/package.json ${web_node}/package-lock.json
  WORKING_DIRECTORY ${web_node}
  COMMENT "Installing the browser driver from the lock file")
add_custom_target(web_browser_driver ALL DEPENDS ${browser_driver_installed})
# Chromium plays every scenario; Firefox and WebKitGTK, each on an Xvfb
# that its test starts, the page's fit, a move by click, the start offline,
# the failures, the slow network and the first picture (the scenarios leave
# out what an engine's driver cannot do; neither driver touches here).
set(web_page_scenarios view_fits_every_screen move_to_a_free_neighbour_grows_three
                       failures_are_said_on_the_page starts_offline_after_one_load
                       slow_network_shows_the_bar_until_the_game start_splash_then_three_balls)
set(web_page_chromium_scenarios ${web_page_scenarios} touch_taps_move_and_controls_turn_and_end
                                camera_keys_turn_and_return
                                high_density_screen_draws_at_full_resolution
                                splash_shows_the_picture_drawn_for_the_density
                                close_symbol_ends_the_game keys_play_and_a_screen_reader_hears_it)
foreach(engine chromium firefox webkit)
  # with_xvfb.sh keeps the test in a scratch home of its own as well.
  set(runner ${VELMORAN_IN_SCRATCH})
  set(scenarios ${web_page_scenarios})
  if(engine STREQUAL chromium)
    set(scenarios ${web_page_chromium_scenarios})
  else()
    set(runner ${CMAKE_SOURCE_DIR}/tests/with_xvfb.sh)
  endif()
  foreach(scenario ${scenarios})
    set(name web_page_${scenario})
    if(NOT engine STREQUAL chromium)
      set(name web_page_${engine}_${scenario})
    endif()
    add_test(NAME ${name}
      COMMAND ${runner} python3 ${CMAKE_CURRENT_LIST_DIR}/page_test.py ${CMAKE_BINARY_DIR}/page
        ${web_node} ${engine} PageTest.test_${scenario})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endforeach()
endforeach()
foreach(check holds_only_the_page lists_the_game_for_installing)
  add_test(NAME web_page_folder_${check}
    COMMAND ${VELMORAN_IN_SCRATCH} python3 ${CMAKE_CURRENT_LIST_DIR}/page_test.py
      ${CMAKE_BINARY_DIR}/page ${web_node} chromium PageFolderTest.test_${check})
endforeach()

# The scripted game whose words the page's screen-reader test reads from
# Chromium's accessibility tree (tests/web/spoken_game.cpp), in a folder of
# its own beside the page.
set(spoken_game_folder ${CMAKE_BINARY_DIR}/spoken_game)
add_executable(spoken_game ${CMAKE_CURRENT_LIST_DIR}/spoken_game.cpp)
target_link_libraries(spoken_game PRIVATE velmoran_game)
target_include_directories(spoken_game PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
set_target_properties(spoken_game PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${spoken_game_folder})
configure_file(${CMAKE_CURRENT_LIST_DIR}/spoken_game.html ${spoken_game_folder}/spoken_game.html
  COPYONLY)
add_test(NAME web_page_a_screen_reader_hears_a_scripted_game
  COMMAND ${VELMORAN_IN_SCRATCH} python3 ${CMAKE_CURRENT_LIST_DIR}/page_test.py
    ${CMAKE_BINARY_DIR}/page ${web_node} chromium SpokenGameTest.test_a_screen_reader_hears_a_scripted_game)
set_tests_properties(web_page_a_screen_reader_hears_a_scripted_game PROPERTIES TIMEOUT 300)
