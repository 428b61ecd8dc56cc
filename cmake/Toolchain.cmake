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
# A header written while a file that includes it compiles must not be taken as what the compiler read: the cache then
# keeps an object built on the old header under the new one's name, and every checkout that has the new header links
# it (a class's size that differs between two files overruns the heap). So a header newer than the compile start keeps
# the object out of the cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Not the JSON library: g++ would instantiate its parser anew in every file, which costs more than the file itself.
set(WRENFALL_PRECOMPILED_HEADERS
    <algorithm> <coroutine> <functional> <list> <memory> <optional> <random> <ranges> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QHash> <QObject> <QPointer> <QProperty> <QUrl>)
