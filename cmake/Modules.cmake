# One library for each folder, so that the linker holds the lines between them.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# A game: its code, on the engine alone, and its art. tests/ plays the walkthrough.play in its folder.
function(add_game name)
    add_module(${name} SOURCES ${ARGN} PUBLIC hosted_game PRIVATE engine)
    bake_scenes(${name})
    set_property(GLOBAL APPEND PROPERTY GAMES ${name})
endfunction()
