# Installe la composante « obliquo » dans un préfixe temporaire, puis configure, construit
# et lance un petit projet qui la trouve par find_package(Obliquo).
# Paramètres : CONSTRUCTION, PROJET, TRAVAIL, GENERATEUR.
file(REMOVE_RECURSE "${TRAVAIL}")
set(prefixe "${TRAVAIL}/prefixe")

function(lance)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "Échec de : ${ARGN}\n${sortie}\n${erreurs}")
  endif()
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

lance(${CMAKE_COMMAND} --install "${CONSTRUCTION}" --component obliquo --prefix "${prefixe}")
file(GLOB_RECURSE greffon "${prefixe}/*/qt6/plugins/designer/*obliquo_designer*")
if(NOT greffon)
  message(FATAL_ERROR "Le greffon de Qt Designer n'est pas installé.")
endif()
lance(${CMAKE_COMMAND} -S "${PROJET}" -B "${TRAVAIL}/construction" -G "${GENERATEUR}"
      -DCMAKE_PREFIX_PATH=${prefixe} -DCMAKE_BUILD_TYPE=Release)
lance(${CMAKE_COMMAND} --build "${TRAVAIL}/construction")
lance("${TRAVAIL}/construction/essai_obliquo")
if(NOT sortie MATCHES "\"AngleRotate\": 90")
  message(FATAL_ERROR "Propriétés inattendues : ${sortie}")
endif()
message(STATUS "Paquet Obliquo trouvé, construit et lancé.")
