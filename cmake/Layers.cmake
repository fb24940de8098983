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
# fails to compile; tools/check-layers.py (run as a test) says which line.
#
# tolvex_layer(target folder) puts the include root of `folder` on the
# target's public include path.
function(tolvex_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
