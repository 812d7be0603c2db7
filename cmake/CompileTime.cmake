# How the suite keeps its build short: CI builds everything twice (the normal and the
# sanitizer build) on two cores, so every repeated compilation of the same headers and the
# same inline code counts twice.
#
# - Unity builds: every library and program compiles its sources in batches of
#   SUITE_UNITY_BATCH (32; 8 for SUITE_UNITY_KLEIN) as one translation unit each, so the headers, and the templates and
#   inline functions they instantiate, are compiled once per batch. Names local to a source
#   stay local: the file-local names that many sources define alike (SUITE_UNITY_LOCAL_NAMES,
#   such as the registration of a source's image layout) get a name of their own per source,
#   and a source whose file-local names clash with another source of its target is compiled
#   alone (SUITE_UNITY_ALONE, below). Configure with
#   -DCMAKE_UNITY_BUILD=OFF to compile every source alone, for example to check that each
#   source includes what it uses.
# - The window layer's Qt headers are precompiled once for the libraries built on it
#   (suite_qt_pch), and once with GoogleTest's for the tests that link them
#   (suite_test_qt_pch, chosen by suite_test).
# - Linking with lld where it is installed.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SUITE_LLD)
if(SUITE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(SUITE_UNITY_BATCH 32)
# Targets whose sources are heavy in generated code rather than in headers keep batches of
# eight: a larger batch saves them little and leaves one long unit running alone at the end.
set(SUITE_UNITY_KLEIN upgrader)
set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile the sources of each target in batches (unity build)")
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${SUITE_UNITY_BATCH})
set(CMAKE_UNITY_BUILD_UNIQUE_ID SUITE_UNITY_ID)

# File-local names that many sources define alike; no header may use them.
set(SUITE_UNITY_LOCAL_NAMES layoutEingetragen layoutsEingetragen ProjektLaeufe GesamtProjektLaeufe Angemeldet)

# Sources (relative to the top folder) whose file-local names clash with another source of
# their target, or that a batch would make ambiguous: compiled alone.
set(SUITE_UNITY_ALONE
    envelo/fenster/tests/SpeichernMitEditorenTest.cpp
    certprint/tests/ArchivWGTest.cpp
    bench/GlaserBench.cpp
    datacore/balance/TProjektAnlagenDetailHA.cpp
    datacore/einstellungen/TBtKopfzeileGroessen.cpp
    datacore/einstellungen/TBtTextGroessen.cpp
    datacore/grafik/TBauteilGrafikBeschriftung.cpp
    datacore/model/TRFenster.cpp
    datacore/physics/TEinfachBauteilTemperatur.cpp
    datacore/physics/TEinfachBauteilVerdunstung.cpp
    datacore/physics/tests/TemperaturTest.cpp
    envelo/bauteil/TBauteilDialog.cpp
    envelo/bibliothek/TBaustoffPolitik.cpp
    envelo/bibliothek/TBaustoffWahlDialog.cpp
    envelo/project/ProjektBaeume.cpp
    envelo/project/Variantenmanager.cpp
    envelo/shell/ProjektKonvertieren.cpp
    envelo/shell/Sicherungskopie.cpp
    envelo/shell/TOptionenDialog.cpp
    envelo/sommer/TSWDialog.cpp
    platform/controls/tests/TreeListEingabeTest.cpp
    platform/win/tests/StringTableTest.cpp
    upgrader/common/Bibliotheksschritte.cpp
    upgrader/en06_en10/TConvert_InENVX2.cpp
    upgrader/tests/Gesamtschritte16Test.cpp
    upgrader/tests/Schritte10Test.cpp
    upgrader/common/Bibliotheksumstellung.cpp
    upgrader/en11-en15/Fensterbibliotheken.cpp
    upgrader/en16-en19/Bauteilbibliotheken.cpp
    upgrader/versions-600-en500/libraries/Baustoffbibliotheken.cpp
    envelo/blaetter/bauphysik/Uebersichtsblaetter.cpp
    envelo/blaetter/bauphysik/Anforderungstabellen.cpp
    envelo/blaetter/bauphysik/Aufmassblaetter.cpp
    envelo/blaetter/bauphysik/Massenblatt.cpp
    envelo/blaetter/ausweise/Energiebedarfsausweis.cpp
    envelo/blaetter/ausweise/WBAusweisSeiten.cpp)
# Targets compiled without batches: their sources keep types of their own in anonymous
# namespaces inside the library's classes.
set(SUITE_UNITY_OFF platform_pdf_tests)

# The Qt headers that the window layer and its callers include most. Every library that
# links the window layer (platform_owl) has the definitions they were made with (Core, Gui,
# Widgets, PrintSupport).
set(SUITE_QT_PCH_HEADERS
    <QAbstractButton> <QAction> <QApplication> <QComboBox> <QContextMenuEvent> <QCoreApplication>
    <QCursor> <QDir> <QElapsedTimer> <QEvent> <QFocusEvent> <QFont> <QFontMetrics> <QGuiApplication>
    <QHeaderView> <QIcon> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMenuBar>
    <QMouseEvent> <QObject> <QPaintEvent> <QPainter> <QPixmap> <QPlainTextEdit> <QPointer>
    <QProcess> <QPushButton> <QScreen> <QScrollBar> <QStandardPaths> <QString> <QTimer>
    <QTreeView> <QUrl> <QWheelEvent> <QWidget>)
# The window layer: a library or test that links one of these (directly) shares those headers.
set(SUITE_QT_WINDOW_LIBS platform_owl platform_report platform_controls platform_controls_fake dewpoint envelo_shell guidesteps)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/suite_qt_pch.cpp CONTENT "")
add_library(suite_qt_pch STATIC EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/suite_qt_pch.cpp)
target_link_libraries(suite_qt_pch PRIVATE Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(suite_qt_pch PRIVATE ${SUITE_QT_PCH_HEADERS})
set_target_properties(suite_qt_pch PROPERTIES UNITY_BUILD OFF)
# In the fuzzing build these are made with libFuzzer's coverage, for the libraries that carry
# it (SUITE_FUZZ_ABDECKUNG, Sanitizers.cmake), and once more without it for the others: a
# precompiled header serves only sources compiled with the coverage it was made with.
if(FUZZ)
  suite_fuzz_abdeckung_geben(suite_qt_pch)
  add_library(suite_qt_pch_ohne_abdeckung STATIC EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/suite_qt_pch.cpp)
  target_link_libraries(suite_qt_pch_ohne_abdeckung PRIVATE Qt6::Widgets Qt6::PrintSupport)
  target_precompile_headers(suite_qt_pch_ohne_abdeckung PRIVATE ${SUITE_QT_PCH_HEADERS})
  set_target_properties(suite_qt_pch_ohne_abdeckung PROPERTIES UNITY_BUILD OFF)
endif()

# The targets of a folder and of every folder below it.
function(suite_alle_ziele ergebnis dir)
  get_property(ziele DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(unter DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(u ${unter})
    suite_alle_ziele(weitere ${u})
    list(APPEND ziele ${weitere})
  endforeach()
  set(${ergebnis} ${ziele} PARENT_SCOPE)
endfunction()

# Whether the window layer's Qt (Widgets and PrintSupport, with their definitions) reaches
# the compilation of a target: through the libraries it links and what each of them passes
# on (a $<LINK_ONLY:...> passes nothing to the compilation).
function(suite_sieht_qt_fenster ergebnis ziel)
  get_target_property(offen ${ziel} LINK_LIBRARIES)
  set(gesehen)
  while(offen)
    list(POP_FRONT offen l)
    if(NOT l OR l MATCHES "^\\$<" OR NOT TARGET ${l})
      continue()
    endif()
    get_target_property(echt ${l} ALIASED_TARGET)
    if(echt)
      set(l ${echt})
    endif()
    if(l IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${l})
    get_target_property(weiter ${l} INTERFACE_LINK_LIBRARIES)
    if(weiter)
      list(APPEND offen ${weiter})
    endif()
  endwhile()
  set(ja OFF)
  if("Qt6::Widgets" IN_LIST gesehen AND "Qt6::PrintSupport" IN_LIST gesehen)
    set(ja ON)
  endif()
  foreach(l ${gesehen})
    if(l IN_LIST SUITE_QT_WINDOW_LIBS)
      set(ja ON)
    endif()
  endforeach()
  set(${ergebnis} ${ja} PARENT_SCOPE)
endfunction()

# Run at the end of the top folder, when every target is known.
function(suite_bauzeit_anwenden)
  suite_alle_ziele(ziele ${CMAKE_SOURCE_DIR})
  # Before each source of a batch: its local names, made unique with the source's own SUITE_UNITY_ID.
  set(vorher "#ifndef SUITE_UNITY_NAME\n#define SUITE_UNITY_NAME2(a, b) a##_##b\n#define SUITE_UNITY_NAME1(a, b) SUITE_UNITY_NAME2(a, b)\n#define SUITE_UNITY_NAME(a) SUITE_UNITY_NAME1(a, SUITE_UNITY_ID)\n#endif")
  set(nachher "")
  foreach(name ${SUITE_UNITY_LOCAL_NAMES})
    string(APPEND vorher "\n#define ${name} SUITE_UNITY_NAME(${name})")
    string(APPEND nachher "#undef ${name}\n")
  endforeach()
  foreach(ziel ${ziele})
    get_target_property(typ ${ziel} TYPE)
    if(typ STREQUAL "INTERFACE_LIBRARY" OR typ STREQUAL "UTILITY")
      continue()
    endif()
    if(ziel IN_LIST SUITE_UNITY_OFF)
      set_target_properties(${ziel} PROPERTIES UNITY_BUILD OFF)
    endif()
    get_target_property(unity ${ziel} UNITY_BUILD)
    if(unity AND ziel IN_LIST SUITE_UNITY_KLEIN)
      set_target_properties(${ziel} PROPERTIES UNITY_BUILD_BATCH_SIZE 8)
    endif()
    if(unity)
      # GCC takes a source's own anonymous-namespace types, used by its classes (test
      # fixtures), for a header's once the source is included into a batch.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${ziel} PRIVATE -Wno-subobject-linkage)
      endif()
      set_target_properties(${ziel} PROPERTIES
          UNITY_BUILD_CODE_BEFORE_INCLUDE "${vorher}"
          UNITY_BUILD_CODE_AFTER_INCLUDE "${nachher}")
      get_target_property(quellen ${ziel} SOURCES)
      get_target_property(quelldir ${ziel} SOURCE_DIR)
      foreach(q ${quellen})
        cmake_path(ABSOLUTE_PATH q BASE_DIRECTORY ${quelldir} OUTPUT_VARIABLE pfad)
        cmake_path(RELATIVE_PATH pfad BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relativ)
        if(relativ IN_LIST SUITE_UNITY_ALONE)
          set_source_files_properties(${pfad} TARGET_DIRECTORY ${ziel} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
    # The window layer's libraries and the libraries on top of it share its precompiled Qt
    # headers; a library of test helpers takes the tests' (below).
    get_target_property(test_pch ${ziel} SUITE_TEST_PCH)
    if(typ MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$" AND NOT test_pch)
      get_target_property(pch ${ziel} PRECOMPILE_HEADERS)
      get_target_property(pch_von ${ziel} PRECOMPILE_HEADERS_REUSE_FROM)
      set(fenster OFF)
      if(ziel IN_LIST SUITE_QT_WINDOW_LIBS)
        set(fenster ON)
      else()
        suite_sieht_qt_fenster(fenster ${ziel})
      endif()
      get_target_property(abgedeckt ${ziel} SUITE_FUZZ_ABDECKUNG)
      if(fenster AND NOT pch AND NOT pch_von AND FUZZ AND NOT abgedeckt)
        target_precompile_headers(${ziel} REUSE_FROM suite_qt_pch_ohne_abdeckung)
      elseif(fenster AND NOT pch AND NOT pch_von)
        target_precompile_headers(${ziel} REUSE_FROM suite_qt_pch)
      endif()
    endif()
    # A benchmark that sees the window layer's Qt takes the libraries' precompiled Qt headers,
    # compiled as position-independent code as they are (a benchmark is built as the
    # libraries are, with the build's optimisation).
    get_target_property(benchmark ${ziel} SUITE_BENCHMARK)
    if(benchmark)
      suite_sieht_qt_fenster(fenster ${ziel})
      if(fenster)
        target_compile_options(${ziel} PRIVATE -fPIC)
        target_precompile_headers(${ziel} REUSE_FROM suite_qt_pch)
      endif()
    endif()
    # A test program takes GoogleTest's headers with the window layer's Qt headers where it sees that Qt.
    if(test_pch)
      suite_sieht_qt_fenster(fenster ${ziel})
      if(fenster)
        target_precompile_headers(${ziel} REUSE_FROM suite_test_qt_pch)
      else()
        target_precompile_headers(${ziel} REUSE_FROM suite_test_pch)
      endif()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL suite_bauzeit_anwenden)
