# Fonctions communes de construction des sous-systèmes et des tests.

# Qui peut inclure qui (ARCHITECTURE.md, §2). La construction vérifie chaque dossier et
# chaque cible : le calcul d'un dossier n'inclut que son dossier et les dossiers permis
# (jamais une fenêtre, ni la sienne) et ne se lie qu'à leur calcul ; ses fenêtres (ui/)
# incluent en plus les fenêtres de son dossier et celles des dossiers permis. Un dossier
# absent de cette table est refusé. Un sous-système plus bas n'atteint un plus haut que par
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

# Dossiers du dépôt qui n'entrent dans aucun livrable (essais, outils des données livrées,
# bancs d'essai) : ils incluent et lient ce qu'il leur faut, aucun livrable ne les inclut.
set(OMBRELIS_HORS_LIVRABLES tests tools benchmarks)

# La vérification de la table des dépendances, posée à la fin de la configuration, quand
# toutes les cibles existent : chaque dossier de sous-système est lu en entier, à chaque
# construction où l'un de ses fichiers a changé (cmake/VerifieDependances.cmake), et chaque
# cible dont une source est dans un dossier en dépend ; les liens de chaque cible sont
# vérifiés ici, et un lien refusé fait échouer la vérification de son dossier. Une cible
# peut porter la propriété OMBRELIS_RACINE : ses dossiers sont pris sous cette racine-là
# (les sondes de tests/architecture).
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ombrelis_verifie_dependances)

# Les cibles construites du dossier `dossier` et de ses sous-dossiers.
function(ombrelis_cibles_sous dossier sortie)
  get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(sous DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
  foreach(s ${sous})
    ombrelis_cibles_sous(${s} c)
    list(APPEND cibles ${c})
  endforeach()
  set(${sortie} ${cibles} PARENT_SCOPE)
endfunction()

# Écrit `contenu` dans `fichier` seulement s'il change : la vérification qui le lit ne se
# refait pas à chaque configuration.
function(ombrelis_ecrit_si_change fichier contenu)
  if(EXISTS "${fichier}")
    file(READ "${fichier}" ancien)
    if(ancien STREQUAL contenu)
      return()
    endif()
  endif()
  file(WRITE "${fichier}" "${contenu}")
endfunction()

# Le dossier de la cible `cible` sous sa racine (vide pour une cible sans source sous la
# racine ou hors des livrables) et son genre : fenêtres quand une source est sous
# <dossier>/ui/ ou est <dossier>/main.cpp (un programme), calcul sinon. Posés sur la cible
# (OMBRELIS_SOUS_SYSTEME, OMBRELIS_FENETRES) pour la vérification des liens.
function(ombrelis_classe_cible cible)
  get_target_property(racine ${cible} OMBRELIS_RACINE)
  if(NOT racine)
    set(racine ${CMAKE_SOURCE_DIR})
  endif()
  get_target_property(sources ${cible} SOURCES)
  if(NOT sources)
    return()
  endif()
  get_target_property(base ${cible} SOURCE_DIR)
  set(dossiers "")
  set(fenetres FALSE)
  set(hors FALSE)
  foreach(s ${sources})
    if(s MATCHES "\\$<")
      continue()
    endif()
    get_filename_component(abs "${s}" ABSOLUTE BASE_DIR "${base}")
    string(FIND "${abs}" "${CMAKE_BINARY_DIR}/" dans_construction)
    string(FIND "${abs}" "${racine}/" dans_racine)
    if(dans_construction EQUAL 0 OR NOT dans_racine EQUAL 0)
      continue()
    endif()
    file(RELATIVE_PATH relatif "${racine}" "${abs}")
    if(NOT relatif MATCHES "^([^/]+)/(.*)$")
      list(APPEND dossiers "(racine)")
      continue()
    endif()
    set(haut "${CMAKE_MATCH_1}")
    set(reste "${CMAKE_MATCH_2}")
    if(haut IN_LIST OMBRELIS_HORS_LIVRABLES)
      set(hors TRUE)
    endif()
    list(APPEND dossiers "${haut}")
    if(reste MATCHES "^ui/" OR reste STREQUAL "main.cpp")
      set(fenetres TRUE)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dossiers)
  if(hors OR NOT dossiers)
    return()
  endif()
  list(LENGTH dossiers n)
  if(n GREATER 1)
    message(FATAL_ERROR "La cible ${cible} a des sources dans plusieurs dossiers (${dossiers}) : "
                        "une cible appartient à un seul sous-système.")
  endif()
  set_target_properties(${cible} PROPERTIES OMBRELIS_SOUS_SYSTEME "${dossiers}" OMBRELIS_FENETRES ${fenetres}
                                            OMBRELIS_RACINE "${racine}")
endfunction()

# Les liens refusés de la cible `cible` (déjà classée), une ligne chacun, dans `sortie`.
# Le calcul ne se lie qu'à QtCore et au calcul des dossiers permis ; les fenêtres se lient
# à toute bibliothèque extérieure, à leur dossier et aux dossiers permis.
function(ombrelis_liens_refuses cible sortie)
  get_target_property(dossier ${cible} OMBRELIS_SOUS_SYSTEME)
  get_target_property(fenetres ${cible} OMBRELIS_FENETRES)
  set(permis ${dossier} ${OMBRELIS_INCLUSIONS_${dossier}})
  set(refus "")
  foreach(propriete LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(liens ${cible} ${propriete})
    if(NOT liens)
      continue()
    endif()
    foreach(lien ${liens})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lien "${lien}")
      if(lien MATCHES "^::@" OR lien STREQUAL "")
        continue()
      endif()
      set(motif "")
      if(TARGET ${lien})
        get_target_property(vrai ${lien} ALIASED_TARGET)
        if(NOT vrai)
          set(vrai ${lien})
        endif()
        get_target_property(importe ${vrai} IMPORTED)
      else()
        set(importe TRUE)
      endif()
      if(NOT importe)
        get_target_property(dossier_lien ${vrai} OMBRELIS_SOUS_SYSTEME)
        get_target_property(fenetres_lien ${vrai} OMBRELIS_FENETRES)
        if(NOT dossier_lien)
          set(motif "${lien} n'est dans aucun dossier de livrable")
        elseif(NOT dossier_lien IN_LIST permis)
          set(motif "${dossier}/ n'a pas le droit de se lier à ${lien} (${dossier_lien}/)")
        elseif(fenetres_lien AND NOT fenetres)
          set(motif "le calcul de ${dossier}/ ne se lie à aucune fenêtre (${lien})")
        endif()
      elseif(NOT fenetres AND NOT lien MATCHES "^Qt6?::Core$")
        set(motif "le calcul de ${dossier}/ ne se lie qu'à QtCore (${lien})")
      endif()
      if(motif)
        list(APPEND refus "${cible} : ${motif}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES refus)
  set(${sortie} "${refus}" PARENT_SCOPE)
endfunction()

function(ombrelis_verifie_dependances)
  ombrelis_cibles_sous(${CMAKE_SOURCE_DIR} cibles)
  foreach(c ${cibles})
    ombrelis_classe_cible(${c})
  endforeach()
  # Les groupes « racine|dossier » : chaque dossier de la table sous la racine des
  # sources, et chaque dossier où une cible a une source.
  set(groupes "")
  foreach(d ${OMBRELIS_DOSSIERS})
    list(APPEND groupes "${CMAKE_SOURCE_DIR}|${d}")
  endforeach()
  foreach(c ${cibles})
    get_target_property(dossier ${c} OMBRELIS_SOUS_SYSTEME)
    if(NOT dossier)
      continue()
    endif()
    get_target_property(racine ${c} OMBRELIS_RACINE)
    set(g "${racine}|${dossier}")
    list(APPEND groupes "${g}")
    string(MD5 id "${g}")
    list(APPEND cibles_${id} ${c})
    ombrelis_liens_refuses(${c} refus)
    list(APPEND liens_${id} ${refus})
  endforeach()
  list(REMOVE_DUPLICATES groupes)

  string(REPLACE ";" "|" connus "${OMBRELIS_DOSSIERS}")
  string(REPLACE ";" "|" hors "${OMBRELIS_HORS_LIVRABLES}")
  set(script ${CMAKE_SOURCE_DIR}/cmake/VerifieDependances.cmake)
  foreach(g ${groupes})
    string(REPLACE "|" ";" g_ "${g}")
    list(GET g_ 0 racine)
    list(GET g_ 1 dossier)
    string(MD5 id "${g}")
    if(racine STREQUAL CMAKE_SOURCE_DIR)
      set(nom dependances_${dossier})
      set(tout ALL)
    else()
      string(SUBSTRING ${id} 0 8 court)
      string(MAKE_C_IDENTIFIER "dependances_${dossier}_${court}" nom)
      set(tout "")
    endif()
    set(inconnu "")
    if(NOT dossier IN_LIST OMBRELIS_DOSSIERS)
      set(inconnu "${cibles_${id}}")
      string(REPLACE ";" "," inconnu "${inconnu}")
    endif()
    # Tous les fichiers du dossier, sauf ceux de CMake.
    set(fichiers "")
    if(IS_DIRECTORY "${racine}/${dossier}")
      file(GLOB_RECURSE fichiers CONFIGURE_DEPENDS LIST_DIRECTORIES false "${racine}/${dossier}/*")
      list(FILTER fichiers EXCLUDE REGEX "(/CMakeLists\\.txt|\\.cmake|\\.cmake\\.in)$")
    endif()
    set(base "${CMAKE_BINARY_DIR}/dependances/${nom}")
    string(REPLACE ";" "\n" contenu "${fichiers}")
    ombrelis_ecrit_si_change("${base}.fichiers" "${contenu}\n")
    string(REPLACE ";" "\n" contenu "${liens_${id}}")
    ombrelis_ecrit_si_change("${base}.liens" "${contenu}\n")
    string(REPLACE ";" "|" permis "${OMBRELIS_INCLUSIONS_${dossier}}")
    add_custom_command(OUTPUT "${base}.verifie"
      COMMAND ${CMAKE_COMMAND} -DRACINE=${racine} -DDOSSIER=${dossier} -DLISTE=${base}.fichiers
              -DLIENS=${base}.liens "-DPERMIS=${permis}" "-DCONNUS=${connus}" "-DHORS=${hors}"
              "-DINCONNU=${inconnu}" -DTEMOIN=${base}.verifie -P ${script}
      DEPENDS ${fichiers} ${base}.fichiers ${base}.liens ${script}
      VERBATIM
      COMMENT "Vérification : ${dossier}/ n'inclut et ne lie que ce que la table lui permet")
    add_custom_target(${nom} ${tout} DEPENDS "${base}.verifie")
    foreach(c ${cibles_${id}})
      add_dependencies(${c} ${nom})
    endforeach()
  endforeach()
endfunction()


# En-têtes précompilés (OMBRELIS_ENTETES_PRECOMPILES) : les en-têtes de Qt et de GoogleTest
# que presque chaque fichier lit, compilés une fois par genre de cible (calcul, fenêtres,
# tests de calcul, tests de fenêtres) par une petite cible qui ne porte que les
# définitions de Qt, puis repris par toutes les cibles du genre (une définition propre à
# une cible s'ajoute sans contredire l'en-tête précompilé). Une liste courte : un
# en-tête précompilé se charge en entier à chaque fichier compilé.
set(OMBRELIS_PCH_calcul <QList> <QString> <QStringList> <optional>)
set(OMBRELIS_PCH_LIENS_calcul Qt6::Core)
set(OMBRELIS_PCH_fenetres ${OMBRELIS_PCH_calcul} <QWidget>)
set(OMBRELIS_PCH_LIENS_fenetres Qt6::Widgets)
set(OMBRELIS_PCH_essais ${OMBRELIS_PCH_calcul} <gtest/gtest.h>)
set(OMBRELIS_PCH_LIENS_essais Qt6::Core GTest::gtest)
set(OMBRELIS_PCH_essais_fenetres ${OMBRELIS_PCH_fenetres} <gtest/gtest.h>)
set(OMBRELIS_PCH_LIENS_essais_fenetres Qt6::Widgets GTest::gtest)

# ombrelis_entetes_precompiles(<cible> <genre>) : la cible reprend l'en-tête précompilé de
# son genre (rien quand l'option est éteinte).
function(ombrelis_entetes_precompiles cible genre)
  if(NOT OMBRELIS_ENTETES_PRECOMPILES)
    return()
  endif()
  set(porteur ombrelis_entetes_${genre})
  if(NOT TARGET ${porteur})
    set(vide ${CMAKE_BINARY_DIR}/entetes_precompiles/${genre}.cpp)
    file(CONFIGURE OUTPUT ${vide} CONTENT "// En-têtes précompilés du genre ${genre}.\n")
    add_library(${porteur} OBJECT ${vide})
    target_link_libraries(${porteur} PRIVATE ${OMBRELIS_PCH_LIENS_${genre}})
    target_precompile_headers(${porteur} PRIVATE ${OMBRELIS_PCH_${genre}})
    if(genre MATCHES "^essais")
      ombrelis_options_essais(${porteur})
    endif()
  endif()
  target_precompile_headers(${cible} REUSE_FROM ${porteur})
endfunction()

# ombrelis_options_essais(<cible>) : les options de compilation du code des tests.
function(ombrelis_options_essais cible)
  if(OMBRELIS_ESSAIS_NON_OPTIMISES)
    target_compile_options(${cible} PRIVATE -O0)
  endif()
endfunction()

# ombrelis_essais_groupes(<cible> <sources>...) : les fichiers de tests de la cible
# (OMBRELIS_ESSAIS_GROUPES) compilés par groupes de huit, chaque groupe en une seule
# compilation : les en-têtes qu'ils partagent (GoogleTest, Qt, les fenêtres menées) ne sont
# lus qu'une fois par groupe, ce qui divise par trois environ le temps de compilation des
# tests. Les sources prises hors de tests/ restent à part. Chaque fichier de tests garde
# donc ses noms à lui : ce qu'il définit hors d'un TEST, et ses « using namespace », vont
# dans un espace de noms propre au fichier quand un autre fichier de la cible emploie les
# mêmes noms.
function(ombrelis_essais_groupes cible)
  if(NOT OMBRELIS_ESSAIS_GROUPES)
    return()
  endif()
  set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OMBRELIS_ESSAIS_GROUPES_TAILLE})
  foreach(source ${ARGN})
    get_filename_component(chemin ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT chemin MATCHES "^${CMAKE_SOURCE_DIR}/tests/")
      set_source_files_properties(${source} TARGET_DIRECTORY ${cible} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# ombrelis_calcul(<nom> SOURCES ... [DEPENDS <bibliothèques de calcul>...])
# La bibliothèque de calcul d'un dossier : QtCore seulement (la vérification de la table
# refuse toute inclusion de QtGui, QtWidgets ou d'un autre module graphique, et tout lien
# autre que QtCore et le calcul des dossiers permis).
function(ombrelis_calcul nom)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC Qt6::Core ${A_DEPENDS})
  set_target_properties(${nom} PROPERTIES AUTOMOC ON)
  ombrelis_entetes_precompiles(${nom} calcul)
  set_property(GLOBAL APPEND PROPERTY OMBRELIS_BIBLIOTHEQUES_CALCUL ${nom})
endfunction()

# ombrelis_ui(<nom> SOURCES ... [DEPENDS ...]) : les fenêtres d'un dossier (QtWidgets).
function(ombrelis_ui nom)
  if(OMBRELIS_CALCUL_SEUL AND NOT OMBRELIS_FENETRES_SANITISEES)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ${A_DEPENDS})
  set_target_properties(${nom} PROPERTIES AUTOMOC ON AUTORCC ON)
  ombrelis_entetes_precompiles(${nom} fenetres)
  set_property(GLOBAL APPEND PROPERTY OMBRELIS_BIBLIOTHEQUES_UI ${nom})
endfunction()

# ombrelis_test(<nom> SOURCES ... LIBS ... [UI [SANITISE]] [ENVIRONNEMENT VAR=valeur...]) : un
# exécutable GoogleTest, ses cas découverts au moment du test. Les tests marqués UI ne
# sont pas construits dans la construction « calcul seul », sauf ceux marqués aussi
# SANITISE quand elle construit les fenêtres (OMBRELIS_FENETRES_SANITISEES). Aucun test ne touche le
# dossier de l'utilisateur : XDG_DATA_HOME pointe dans le dossier de construction, de même
# que XDG_CONFIG_HOME (Qt y garde l'état de ses boîtes des fichiers : colonnes, dossiers
# visités), et chaque test qui en a besoin prend un dossier programme temporaire.
# ENVIRONNEMENT ajoute des variables à l'environnement de chaque cas.
function(ombrelis_test nom)
  cmake_parse_arguments(A "UI;SANITISE" "" "SOURCES;LIBS;ENVIRONNEMENT" ${ARGN})
  if(A_UI AND OMBRELIS_CALCUL_SEUL AND NOT (A_SANITISE AND OMBRELIS_FENETRES_SANITISEES))
    return()
  endif()
  add_executable(${nom} ${A_SOURCES})
  target_link_libraries(${nom} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  ombrelis_options_essais(${nom})
  ombrelis_essais_groupes(${nom} ${A_SOURCES})
  if(A_UI)
    # L'application Qt commune des tests de fenêtres, avec la police des programmes et les
    # traductions françaises de Qt (core_ui), compilée une fois pour tous.
    if(NOT TARGET essais_environnement_qt)
      add_library(essais_environnement_qt OBJECT ${CMAKE_SOURCE_DIR}/tests/commun/environnement_qt.cpp)
      target_link_libraries(essais_environnement_qt PUBLIC core_ui PRIVATE Qt6::Widgets GTest::gtest)
      ombrelis_options_essais(essais_environnement_qt)
      ombrelis_entetes_precompiles(essais_environnement_qt essais_fenetres)
    endif()
    target_link_libraries(${nom} PRIVATE essais_environnement_qt)
    ombrelis_entetes_precompiles(${nom} essais_fenetres)
  else()
    ombrelis_entetes_precompiles(${nom} essais)
  endif()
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

# ombrelis_test_sous_gestionnaire(<exécutable> <filtre> GESTIONNAIRES <gestionnaire>...
#                                 [ECRAN <LARGEURxHAUTEUR>]) : les cas de l'exécutable que
# prend le filtre GoogleTest, lancés une fois de plus sous chaque gestionnaire de fenêtres
# donné, sur un serveur X virtuel (1366 × 768 sans autre écran donné) : de vrais
# gestionnaires de bureau, où le clic rend active la fenêtre où il tombe et les touches la
# suivent, où une fenêtre modale et ses messages s'empilent comme sur un bureau.
#   openbox : Openbox ; le nom de l'essai est le filtre suivi de « .Openbox » ;
#   icewm   : IceWM, avec sa barre des tâches et Alt+Tab ; le filtre suivi de « .IceWM » ;
#   fluxbox : Fluxbox, avec sa barre d'outils ; le filtre suivi de « .Fluxbox ».
# Sur un autre écran que 1366 × 768, le nom finit par l'écran (« .IceWM_1024x768 »).
# Chacun là où Xvfb et lui sont installés (scripts/install-deps les installe).
function(ombrelis_test_sous_gestionnaire nom filtre)
  cmake_parse_arguments(A "" "ECRAN" "GESTIONNAIRES" ${ARGN})
  if(NOT A_ECRAN)
    set(A_ECRAN 1366x768)
  endif()
  find_program(OMBRELIS_XVFB Xvfb)
  if(NOT TARGET ${nom} OR NOT OMBRELIS_XVFB)
    return()
  endif()
  foreach(gestionnaire ${A_GESTIONNAIRES})
    if(gestionnaire STREQUAL openbox)
      find_program(OMBRELIS_OPENBOX openbox)
      if(NOT OMBRELIS_OPENBOX)
        continue()
      endif()
      set(suffixe Openbox)
      set(mode -)
    elseif(gestionnaire STREQUAL icewm)
      # IceWM ne dit pas qu'il gère l'écran : un petit programme l'attend
      # (tests/commun/attends_gestionnaire.cpp).
      find_program(OMBRELIS_ICEWM icewm)
      if(NOT OMBRELIS_ICEWM OR NOT TARGET attends_gestionnaire)
        continue()
      endif()
      set(suffixe IceWM)
      set(mode $<TARGET_FILE:attends_gestionnaire>)
      add_dependencies(${nom} attends_gestionnaire)
    elseif(gestionnaire STREQUAL fluxbox)
      # Fluxbox non plus ne dit pas qu'il gère l'écran.
      find_program(OMBRELIS_FLUXBOX fluxbox)
      if(NOT OMBRELIS_FLUXBOX OR NOT TARGET attends_gestionnaire)
        continue()
      endif()
      set(suffixe Fluxbox)
      set(mode $<TARGET_FILE:attends_gestionnaire>)
      add_dependencies(${nom} attends_gestionnaire)
    else()
      message(FATAL_ERROR "ombrelis_test_sous_gestionnaire : gestionnaire inconnu « ${gestionnaire} »")
    endif()
    if(NOT A_ECRAN STREQUAL "1366x768")
      string(APPEND suffixe _${A_ECRAN})
    endif()
    add_test(NAME ${filtre}.${suffixe}
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/commun/sous_gestionnaire_fenetres.sh ${OMBRELIS_XVFB}
              ${gestionnaire} ${mode} ${A_ECRAN} $<TARGET_FILE:${nom}> --gtest_filter=${filtre})
    set_tests_properties(${filtre}.${suffixe} PROPERTIES
      ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xdg-tests;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/xdg-tests-config;OMBRELIS_DOSSIER=;LC_ALL=C.UTF-8"
      TIMEOUT 300)
  endforeach()
endfunction()

# ombrelis_test_sous_openbox(<exécutable> <filtre> [ECRAN <LARGEURxHAUTEUR>]) : les mêmes cas
# sous Openbox seul (voir ombrelis_test_sous_gestionnaire).
function(ombrelis_test_sous_openbox nom filtre)
  ombrelis_test_sous_gestionnaire(${nom} ${filtre} GESTIONNAIRES openbox ${ARGN})
endfunction()

# L'environnement de chaque cas de la liste `liste` (la TEST_LIST de
# gtest_discover_tests) : celui de tous les tests, plus les variables données. Les
# PROPERTIES de gtest_discover_tests ne garderaient que le premier élément d'une liste :
# l'environnement est posé après la découverte, par un fichier que CTest lit ensuite.
# Les fenêtres s'ouvrent sur un écran hors écran de bureau, 1920 × 1080 avec les cadres des
# fenêtres (tests/commun/ecran_bureau.json), où chacune garde sa taille ; un essai peut
# donner un autre écran par QT_QPA_PLATFORM.
function(ombrelis_environnement_cas liste)
  set(environnement QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/commun/ecran_bureau.json
                    XDG_DATA_HOME=${CMAKE_BINARY_DIR}/xdg-tests
                    XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/xdg-tests-config OMBRELIS_DOSSIER= LC_ALL=C.UTF-8 ${ARGN})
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
    ombrelis_ui(${nom}_ui SOURCES ${sources_ui} DEPENDS ${nom} ${A_DEPENDS_UI})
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
