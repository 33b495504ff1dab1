# Baked art lies in art/ beside the programs' bin/ folder, which is where they look for it.
set(ART_DIR ${PROJECT_BINARY_DIR}/art)
set(ART_CACHE ${PROJECT_BINARY_DIR}/art-cache CACHE PATH "Where bake keeps pictures between bakes")
set(PREBAKED_ART "" CACHE PATH "Use another build's baked art instead of baking")
set(SANS_FONT /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf CACHE FILEPATH "For text fields")
set(SERIF_FONT /usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf CACHE FILEPATH "For text fields")

if(PREBAKED_ART)
    file(CREATE_LINK ${PREBAKED_ART} ${ART_DIR} SYMBOLIC)
else()
    configure_file(${SANS_FONT} ${ART_DIR}/fonts/sans COPYONLY)
    configure_file(${SERIF_FONT} ${ART_DIR}/fonts/serif COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/art/sounds/Button.wav ${ART_DIR}/sounds/Button.wav COPYONLY)
endif()

# Bakes each scene in the current folder's art/ as <module>/<scene>, one build step a scene.
function(bake_scenes module)
    if(PREBAKED_ART)
        return()
    endif()
    file(GLOB scenes CONFIGURE_DEPENDS art/*.svg)
    file(GLOB kits CONFIGURE_DEPENDS
        art/kit/*.svg ${PROJECT_SOURCE_DIR}/engine/art/kit/*.svg ${PROJECT_SOURCE_DIR}/art/kit/*.svg)
    set(manifests "")
    foreach(scene IN LISTS scenes)
        cmake_path(GET scene STEM stem)
        set(manifest ${ART_DIR}/${module}/${stem}.json)
        add_custom_command(OUTPUT ${manifest}
            # The build already keeps every core busy; librsvg's own threads would only get in the way.
            COMMAND ${CMAKE_COMMAND} -E env RAYON_NUM_THREADS=1
                $<TARGET_FILE:bake> ${scene} --name ${module}/${stem} --art ${ART_DIR} --cache ${ART_CACHE}
            DEPENDS bake ${scene} ${kits}
            COMMENT "Baking ${module}/${stem}")
        list(APPEND manifests ${manifest})
    endforeach()
    add_custom_target(${module}_art ALL DEPENDS ${manifests})
endfunction()
