# Fonctions communes de construction des sous-systèmes et des tests.

# Qui peut inclure qui (ARCHITECTURE.md, §2). La construction vérifie chaque bibliothèque :
# le calcul d'un dossier n'inclut que son dossier et les dossiers permis (jamais une
# fenêtre, ni la sienne) ; ses fenêtres (ui/) incluent en plus les fenêtres de son dossier
# et celles des dossiers permis. Un sous-système plus bas n'atteint un plus haut que par
# une interface qu'il possède et que la coquille réalise. La coquille (mainwindow/)
# inclut tous les dossiers d'Ombrelis, pas ceux des autres livrables (lanceur, étiquette).
set(OMBRELIS_DOSSIERS core mainwindow editor identification heatloss walls components openings
                      condensation floorheating sunpath launcher rotlabel)
set(OMBRELIS_INCLUSIONS_core "")
set(OMBRELIS_INCLUSIONS_rotlabel "")
set(OMBRELIS_INCLUSIONS_launcher core)
set(OMBRELIS_INCLUSIONS_editor core)
set(OMBRELIS_INCLUSIONS_components core)
set(OMBRELIS_INCLUSIONS_openings core)
set(OMBRELIS_INCLUSIONS_condensation core)
set(OMBRELIS_INCLUSIONS_walls core components openings condensation)
set(OMBRELIS_INCLUSIONS_heatloss core walls)
set(OMBRELIS_INCLUSIONS_sunpath core heatloss)
set(OMBRELIS_INCLUSIONS_floorheating core heatloss walls)
set(OMBRELIS_INCLUSIONS_identification core heatloss walls floorheating)
set(OMBRELIS_INCLUSIONS_mainwindow core editor identification heatloss walls components openings
                                   condensation floorheating sunpath)

# Vérifie à la construction de `cible` les inclusions de ses sources (et de leurs en-têtes)
# : le dossier `dossier`, calcul (FENETRES faux) ou fenêtres (FENETRES vrai).
function(ombrelis_verifie_inclusions cible dossier fenetres)
  get_target_property(sources ${cible} SOURCES)
  set(fichiers "")
  foreach(s ${sources})
    if(NOT s MATCHES "\\.(h|cpp)$")
      continue()
    endif()
    get_filename_component(abs "${s}" ABSOLUTE)
    list(APPEND fichiers "${abs}")
  endforeach()
  set(liste "${CMAKE_CURRENT_BINARY_DIR}/${cible}.sources-inclusions")
  string(REPLACE ";" "\n" contenu "${fichiers}")
  file(WRITE "${liste}" "${contenu}\n")
  set(temoin "${CMAKE_CURRENT_BINARY_DIR}/${cible}.inclusions-verifiees")
  string(REPLACE ";" "|" permis "${OMBRELIS_INCLUSIONS_${dossier}}")
  string(REPLACE ";" "|" connus "${OMBRELIS_DOSSIERS}")
  add_custom_command(OUTPUT "${temoin}"
    COMMAND ${CMAKE_COMMAND} -DLISTE=${liste} -DTEMOIN=${temoin} -DDOSSIER=${dossier}
            -DFENETRES=${fenetres} "-DPERMIS=${permis}" "-DCONNUS=${connus}"
            -P ${CMAKE_SOURCE_DIR}/cmake/VerifieInclusions.cmake
    DEPENDS ${fichiers} ${CMAKE_SOURCE_DIR}/cmake/VerifieInclusions.cmake
    VERBATIM
    COMMENT "Vérification : ${cible} n'inclut que les dossiers permis à ${dossier}")
  add_custom_target(${cible}_inclusions DEPENDS "${temoin}")
  add_dependencies(${cible} ${cible}_inclusions)
endfunction()


# ombrelis_calcul(<nom> SOURCES ... [DEPENDS <bibliothèques de calcul>...] [DOSSIER <dossier>])
# La bibliothèque de calcul d'un dossier : QtCore seulement. Une vérification à la
# construction refuse toute inclusion de QtGui, QtWidgets ou d'un autre module graphique,
# et toute inclusion d'un dossier que la table ne permet pas au dossier (par défaut le
# dossier du même nom).
function(ombrelis_calcul nom)
  cmake_parse_arguments(A "" "DOSSIER" "SOURCES;DEPENDS" ${ARGN})
  if(NOT A_DOSSIER)
    set(A_DOSSIER ${nom})
  endif()
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC Qt6::Core ${A_DEPENDS})
  set_target_properties(${nom} PROPERTIES AUTOMOC ON)
  # Vérification : aucune inclusion graphique dans le code de calcul.
  set(temoin "${CMAKE_CURRENT_BINARY_DIR}/${nom}.calcul-verifie")
  set(fichiers "")
  foreach(s ${A_SOURCES})
    get_filename_component(abs "${s}" ABSOLUTE)
    list(APPEND fichiers "${abs}")
    if(abs MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(base "${abs}" NAME_WE)
    get_filename_component(rep "${abs}" DIRECTORY)
    if(EXISTS "${rep}/${base}.h")
      list(APPEND fichiers "${rep}/${base}.h")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES fichiers)
  set(liste "${CMAKE_CURRENT_BINARY_DIR}/${nom}.sources-calcul")
  string(REPLACE ";" "\n" contenu "${fichiers}")
  file(WRITE "${liste}" "${contenu}\n")
  add_custom_command(OUTPUT "${temoin}"
    COMMAND ${CMAKE_COMMAND} -DLISTE=${liste} -DTEMOIN=${temoin}
            -P ${CMAKE_SOURCE_DIR}/cmake/VerifieCalcul.cmake
    DEPENDS ${fichiers} ${CMAKE_SOURCE_DIR}/cmake/VerifieCalcul.cmake
    VERBATIM
    COMMENT "Vérification : ${nom} n'inclut que QtCore")
  add_custom_target(${nom}_verification DEPENDS "${temoin}")
  add_dependencies(${nom} ${nom}_verification)
  ombrelis_verifie_inclusions(${nom} ${A_DOSSIER} FALSE)
  set_property(GLOBAL APPEND PROPERTY OMBRELIS_BIBLIOTHEQUES_CALCUL ${nom})
endfunction()

# ombrelis_ui(<nom> DOSSIER <dossier> SOURCES ... [DEPENDS ...]) : les fenêtres d'un
# dossier (QtWidgets).
function(ombrelis_ui nom)
  if(OMBRELIS_CALCUL_SEUL)
    return()
  endif()
  cmake_parse_arguments(A "" "DOSSIER" "SOURCES;DEPENDS" ${ARGN})
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${A_DEPENDS})
  set_target_properties(${nom} PROPERTIES AUTOMOC ON AUTORCC ON)
  ombrelis_verifie_inclusions(${nom} ${A_DOSSIER} TRUE)
  set_property(GLOBAL APPEND PROPERTY OMBRELIS_BIBLIOTHEQUES_UI ${nom})
endfunction()

# ombrelis_test(<nom> SOURCES ... LIBS ... [UI] [ENVIRONNEMENT VAR=valeur...]) : un
# exécutable GoogleTest, ses cas découverts au moment du test. Les tests marqués UI ne
# sont pas construits dans la construction « calcul seul ». Aucun test ne touche le
# dossier de l'utilisateur : XDG_DATA_HOME pointe dans le dossier de construction et
# chaque test qui en a besoin prend un dossier programme temporaire. ENVIRONNEMENT ajoute
# des variables à l'environnement de chaque cas.
function(ombrelis_test nom)
  cmake_parse_arguments(A "UI" "" "SOURCES;LIBS;ENVIRONNEMENT" ${ARGN})
  if(A_UI AND OMBRELIS_CALCUL_SEUL)
    return()
  endif()
  if(A_UI)
    # L'application Qt commune des tests de fenêtres, avec la police des programmes et les
    # traductions françaises de Qt (core_ui).
    list(APPEND A_SOURCES ${CMAKE_SOURCE_DIR}/tests/commun/environnement_qt.cpp)
    list(APPEND A_LIBS core_ui)
  endif()
  add_executable(${nom} ${A_SOURCES})
  target_link_libraries(${nom} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${nom} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${nom} PRIVATE
    OMBRELIS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    OMBRELIS_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts")
  set_target_properties(${nom} PROPERTIES AUTOMOC ON)
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/artefacts" "${CMAKE_BINARY_DIR}/xdg-tests")
  gtest_discover_tests(${nom}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${nom}_CAS)
  ombrelis_environnement_cas(${nom}_CAS ${A_ENVIRONNEMENT})
endfunction()

# ombrelis_test_variante(<exécutable> SUFFIXE <suffixe> [ENVIRONNEMENT VAR=valeur...]) :
# les cas d'un exécutable de tests déclarés une fois de plus, leur nom suivi du suffixe,
# dans un autre environnement.
function(ombrelis_test_variante nom)
  cmake_parse_arguments(A "" "SUFFIXE" "ENVIRONNEMENT" ${ARGN})
  gtest_discover_tests(${nom}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_SUFFIX ${A_SUFFIXE}
    TEST_LIST ${nom}${A_SUFFIXE}_CAS)
  ombrelis_environnement_cas(${nom}${A_SUFFIXE}_CAS ${A_ENVIRONNEMENT})
endfunction()

# L'environnement de chaque cas de la liste `liste` (la TEST_LIST de
# gtest_discover_tests) : celui de tous les tests, plus les variables données. Les
# PROPERTIES de gtest_discover_tests ne garderaient que le premier élément d'une liste :
# l'environnement est posé après la découverte, par un fichier que CTest lit ensuite.
function(ombrelis_environnement_cas liste)
  set(environnement QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xdg-tests OMBRELIS_DOSSIER=
                    LC_ALL=C.UTF-8 ${ARGN})
  string(MAKE_C_IDENTIFIER "${liste}" base)
  set(fichier "${CMAKE_CURRENT_BINARY_DIR}/${base}_environnement.cmake")
  file(WRITE "${fichier}"
    "if(${liste})\n  set_tests_properties(\${${liste}} PROPERTIES ENVIRONMENT [==[${environnement}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${fichier}")
endfunction()

# ombrelis_dossier(<dossier> [DEPENDS_CALCUL ...] [DEPENDS_UI ...])
# Les sources d'un dossier de sous-système : *.cpp en tête de dossier pour la bibliothèque
# de calcul <dossier>, ui/*.cpp pour la bibliothèque de fenêtres <dossier>_ui. Les
# fichiers main.cpp (programmes) ne font partie d'aucune des deux.
function(ombrelis_dossier nom)
  cmake_parse_arguments(A "" "" "DEPENDS_CALCUL;DEPENDS_UI" ${ARGN})
  # Les en-têtes font partie des sources : la vérification « QtCore seul » les lit et
  # le moc automatique voit tout de suite un nouvel en-tête Q_OBJECT.
  file(GLOB sources_calcul CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources_calcul EXCLUDE REGEX "/main\\.cpp$")
  ombrelis_calcul(${nom} SOURCES ${sources_calcul} DEPENDS ${A_DEPENDS_CALCUL})
  file(GLOB sources_ui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
  if(sources_ui)
    ombrelis_ui(${nom}_ui DOSSIER ${nom} SOURCES ${sources_ui} DEPENDS ${nom} ${A_DEPENDS_UI})
  endif()
endfunction()

# ombrelis_tests_dossier(<dossier> LIBS_CALCUL ... [LIBS_UI ...])
# tests/<dossier>/*.cpp : un exécutable de tests de calcul (aussi construit avec les
# sanitizers) ; tests/<dossier>/ui/*.cpp : un exécutable de tests de fenêtres.
function(ombrelis_tests_dossier nom)
  cmake_parse_arguments(A "" "" "LIBS_CALCUL;LIBS_UI" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    ombrelis_test(test_${nom} SOURCES ${sources} LIBS ${A_LIBS_CALCUL})
  endif()
  file(GLOB sources_ui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  if(sources_ui)
    ombrelis_test(test_${nom}_ui UI SOURCES ${sources_ui} LIBS ${A_LIBS_UI} Qt6::Test)
  endif()
endfunction()
