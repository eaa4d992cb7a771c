# A target that packs content into `<OUT>/assets`:
#
#     add_content(name OUT folder [CONTENT folder] [OVERLAYS folder...] [SHIP_LEVELS n])
#
# CONTENT is the game's unless given, and OVERLAYS are laid over it. The packer runs in every build; it knows
# by itself when there is nothing to do.
function(add_content name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUT;CONTENT;SHIP_LEVELS" "OVERLAYS")
    set(options --out ${ARG_OUT})
    if(ARG_CONTENT)
        list(APPEND options --content ${ARG_CONTENT})
    endif()
    if(ARG_OVERLAYS)
        list(APPEND options --overlay ${ARG_OVERLAYS})
    endif()
    if(DEFINED ARG_SHIP_LEVELS)
        list(APPEND options --ship-levels ${ARG_SHIP_LEVELS})
    endif()
    add_custom_target(${name} COMMAND skipstone-pack ${options}
                      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} COMMENT "Packing ${name}" VERBATIM)
endfunction()

# The game's content, beside the programs.
add_content(content OUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# "game/generated/asset_script.h" and "game/generated/i18n_script.h".
set(generated ${PROJECT_BINARY_DIR}/include/game/generated)
add_custom_target(content_headers COMMAND skipstone-pack --headers ${generated}
                  BYPRODUCTS ${generated}/asset_script.h ${generated}/i18n_script.h
                  COMMENT "Listing the content" VERBATIM)
add_dependencies(game content_headers)
target_include_directories(game PUBLIC ${PROJECT_BINARY_DIR}/include)
