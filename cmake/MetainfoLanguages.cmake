# Writes the AppStream file with a <languages> list of the catalogues compiled
# into the program (one per line of LINGUAS), each complete, as the tests see
# to: cmake -D IN=... -D OUT=... -D LINGUAS=... -P MetainfoLanguages.cmake
file(READ "${IN}" metainfo)
file(STRINGS "${LINGUAS}" languages)
set(list "  <languages>\n")
foreach(lang IN LISTS languages)
  string(APPEND list "    <lang percentage=\"100\">${lang}</lang>\n")
endforeach()
string(APPEND list "  </languages>\n")
string(REPLACE "</translation>\n" "</translation>\n${list}" metainfo "${metainfo}")
file(WRITE "${OUT}" "${metainfo}")
