# The game is built in layers, each a folder of the source tree, and every
# include points down a layer:
#
#   shell  >  board  >  game  >  frame  >  model  >  res  >  framework
#
# (framework/qt is the only place that includes Qt.) Sources name their headers
# from the source root ("model/Piece.h"), but a library does not get the whole
# root on its include path: each layer folder is reached through an include
# root of its own in the build tree (build/layers/<folder>/<folder> links to the
# folder), and a library gets only its own root and, through the libraries it
# links, those of the layers below it. An include that points up a layer then
# fails to compile; tools/check_layers.py (run as a test) says which line.
#
# The framework's private window layer is out of the game's reach the same way:
# the framework's public root holds every entry of framework/ but qt/, and only
# the framework itself (and the tests and benchmarks, through
# tolvex_framework_private) gets a root with framework/qt in it. Qt's own
# include folders come with Qt6::Widgets, which tolvex_framework links
# privately, so `#include <QWidget>` in a game layer does not compile either
# (tests/layers proves both).
#
# tolvex_layer(target folder [HIDE subfolder...]) puts the include root of
# `folder` on the target's public include path; the subfolders named after HIDE
# are left out of it.
function(tolvex_layer target folder)
  cmake_parse_arguments(ARG "" "" "HIDE" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  set(link ${root}/${folder})
  if(NOT ARG_HIDE)
    if(IS_DIRECTORY ${link} AND NOT IS_SYMLINK ${link})
      # A folder of links from a build that hid a subfolder: its links go
      # one by one (never through them), then the folder.
      file(GLOB links LIST_DIRECTORIES true ${link}/*)
      foreach(entry IN LISTS links)
        file(REMOVE ${entry})
      endforeach()
      file(REMOVE_RECURSE ${link})  # empty by now
    endif()
    if(NOT IS_SYMLINK ${link})
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  else()
    # A folder of links, one for each entry of the layer's folder but the
    # hidden ones (read again when an entry comes or goes).
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
         ${PROJECT_SOURCE_DIR}/${folder}/*)
    file(GLOB stale LIST_DIRECTORIES true RELATIVE ${link} ${link}/*)
    foreach(name IN LISTS stale)
      if(NOT name IN_LIST entries OR name IN_LIST ARG_HIDE)
        file(REMOVE ${link}/${name})
      endif()
    endforeach()
    foreach(name IN LISTS entries)
      if(NOT name IN_LIST ARG_HIDE AND NOT IS_SYMLINK ${link}/${name})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${name} ${link}/${name} SYMBOLIC)
      endif()
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tolvex_layer_private_root(target folder SCOPE): the whole of `folder`, hidden
# subfolders included, on the target's include path (PRIVATE or INTERFACE).
function(tolvex_layer_private_root target folder scope)
  set(root ${PROJECT_BINARY_DIR}/layers-private/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
