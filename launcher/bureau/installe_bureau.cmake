# Installe les fichiers .desktop de Vestrane et d'Ombrelis, avec le chemin des
# programmes installés (connu seulement à l'installation : --prefix peut changer le
# préfixe). Variables posées avant ce script : OMBRELIS_BUREAU_SOURCE,
# OMBRELIS_BUREAU_BINAIRES, OMBRELIS_BUREAU_DONNEES, OMBRELIS_BUREAU_TEMPORAIRE.
foreach(v OMBRELIS_BUREAU_BINAIRES OMBRELIS_BUREAU_DONNEES)
  if(IS_ABSOLUTE "${${v}}")
    set(${v}_COMPLET "${${v}}")
  else()
    set(${v}_COMPLET "${CMAKE_INSTALL_PREFIX}/${${v}}")
  endif()
endforeach()

# Un argument de la ligne Exec : entre guillemets, avec « " », « ` », « $ » et « \ »
# protégés (et « % » doublé), comme le veut la spécification des fichiers .desktop.
function(argument_exec chemin sortie)
  string(REPLACE "\\" "\\\\\\\\" c "${chemin}")
  string(REPLACE "\"" "\\\\\"" c "${c}")
  string(REPLACE "`" "\\\\`" c "${c}")
  string(REPLACE "$" "\\\\$" c "${c}")
  string(REPLACE "%" "%%" c "${c}")
  set(${sortie} "\"${c}\"" PARENT_SCOPE)
endfunction()

argument_exec("${OMBRELIS_BUREAU_BINAIRES_COMPLET}/vestrane" EXEC_VESTRANE)
argument_exec("${OMBRELIS_BUREAU_BINAIRES_COMPLET}/ombrelis" EXEC_OMBRELIS)
file(MAKE_DIRECTORY "${OMBRELIS_BUREAU_TEMPORAIRE}")
foreach(nom vestrane ombrelis)
  configure_file("${OMBRELIS_BUREAU_SOURCE}/${nom}.desktop.in" "${OMBRELIS_BUREAU_TEMPORAIRE}/${nom}.desktop" @ONLY)
endforeach()
file(INSTALL DESTINATION "${OMBRELIS_BUREAU_DONNEES_COMPLET}/applications" TYPE FILE
     FILES "${OMBRELIS_BUREAU_TEMPORAIRE}/vestrane.desktop" "${OMBRELIS_BUREAU_TEMPORAIRE}/ombrelis.desktop")
