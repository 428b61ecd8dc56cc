# Makes `target`, which builds the files into every program that links it, as :/assets/<path below `base`>.
# The assembler takes the bundle in as it is; compiling megabytes of it as a C++ array would take far longer.
function(wrenfall_add_assets target base)
    set(files ${ARGN})
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(entries "")
    foreach(file IN LISTS files)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${base} OUTPUT_VARIABLE alias)
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"/assets\">\n@entries@</qresource></RCC>\n" @ONLY)
    add_custom_command(OUTPUT ${stem}.rcc
        COMMAND Qt6::rcc --binary --no-compress ${stem}.qrc -o ${stem}.rcc
        DEPENDS ${stem}.qrc ${files} VERBATIM)

    string(MAKE_C_IDENTIFIER ${target} symbol)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/AssetBundle.cpp.in ${stem}.cpp @ONLY)
    set_source_files_properties(${stem}.cpp PROPERTIES OBJECT_DEPENDS ${stem}.rcc)
    add_library(${target}-object OBJECT ${stem}.cpp)
    target_link_libraries(${target}-object PRIVATE Qt6::Core)
    # The compiler cache does not see what the assembler takes in, and would answer with an old bundle.
    set_target_properties(${target}-object PROPERTIES CXX_COMPILER_LAUNCHER "")

    # Nothing refers to a bundle by symbol, so programs take the object itself and not an archive.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}-object>)
    add_dependencies(${target} ${target}-object)
endfunction()
