set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Records are filled with designated initialisers that name only what differs from the default.
# No fused multiply-add: the game and the backend must round alike.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# A thin archive only lists its objects, so one changed file does not rewrite the whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# Set up so that checkouts in different folders share one cache, precompiled headers included.
# A header rewritten while a file that includes it compiles (by a checkout, a merge or an editor) leaves an object built
# on the old header. The build would keep it, the object being newer than the header, and the cache would store it under
# the new header's name for every checkout to link (a class whose size differs between two files overruns the heap). So
# each compile dates its object back to its start, and the cache keeps no object whose headers are newer than that.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/compile-dated-to-start)
find_program(CCACHE ccache)
if(CCACHE)
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Not the JSON library: g++ would instantiate its parser anew in every file, which costs more than the file itself.
set(WRENFALL_PRECOMPILED_HEADERS
    <algorithm> <coroutine> <functional> <list> <memory> <optional> <random> <ranges> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QHash> <QObject> <QPointer> <QProperty> <QUrl>)
