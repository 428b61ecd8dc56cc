# Packs the catalogue into the text asset "DefaultInventory". The tool compiles the few sources that it needs by itself:
# linked to the game, it would wait for the whole library and run again after every change to it.
set(engine ${PROJECT_SOURCE_DIR}/src/engine)
add_executable(pack-inventory
    ${PROJECT_SOURCE_DIR}/tools/PackInventory.cpp ${engine}/Text.cpp ${engine}/data/Json.cpp ${engine}/data/Packing.cpp)
target_include_directories(pack-inventory PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pack-inventory PRIVATE Qt6::Core nlohmann_json::nlohmann_json ZLIB::ZLIB)

set(catalogue ${PROJECT_SOURCE_DIR}/assets/data/Catalogue.json)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated-assets)
set(inventory ${generated}/data/DefaultInventory.json)
file(MAKE_DIRECTORY ${generated}/data)

# An unchanged result keeps its date, so that no program is linked again for it.
add_custom_command(OUTPUT ${inventory}
    COMMAND pack-inventory ${catalogue} ${inventory}.new
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${inventory}.new ${inventory}
    DEPENDS pack-inventory ${catalogue} VERBATIM)

wrenfall_add_assets(default-inventory ${generated} ${inventory})
target_link_libraries(wrenfall-assets INTERFACE default-inventory)
