# What the Windows executables carry inside: a manifest, a version resource, for the editor its
# icon, and Qt's Japanese texts (a static Qt has no translations folder beside the program).
enable_language(RC)
# Debian's rcc, which builds the resources here, would compress with zstd, which the static Qt
# cannot read.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)

# quorl_add_windows_resources(TARGET DESCRIPTION text [ICON file])
function(quorl_add_windows_resources target)
    cmake_parse_arguments(R "" "DESCRIPTION;ICON" "" ${ARGN})
    set(QUORL_RC_NAME ${target})
    set(QUORL_RC_DESCRIPTION "${R_DESCRIPTION}")
    set(QUORL_RC_ICON "")
    if(R_ICON)
        set(QUORL_RC_ICON "1 ICON \"${R_ICON}\"")
    endif()
    set(out ${CMAKE_BINARY_DIR}/windows/${target})
    set(QUORL_RC_MANIFEST ${out}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/program.manifest.in ${out}.manifest @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/program.rc.in ${out}.rc @ONLY)
    target_sources(${target} PRIVATE ${out}.rc)
    set_property(SOURCE ${out}.rc TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
        ${out}.manifest ${R_ICON})
endfunction()

# quorl_add_qt_translation(TARGET): Qt's own Japanese texts (file dialogs, standard buttons) as a
# resource, and a qt.conf resource that points Qt's translations folder at it.
function(quorl_add_qt_translation target)
    find_file(QUORL_QTBASE_JA qtbase_ja.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH
              REQUIRED)
    set(out ${CMAKE_BINARY_DIR}/windows/qt)
    file(WRITE ${out}/qt.conf "[Paths]\nTranslations=:/translations\n")
    qt_add_resources(${target} quorl_qt_conf PREFIX /qt/etc BASE ${out} FILES ${out}/qt.conf
        OPTIONS --no-zstd)
    get_filename_component(folder ${QUORL_QTBASE_JA} DIRECTORY)
    qt_add_resources(${target} quorl_qt_translation PREFIX /translations BASE ${folder}
        FILES ${QUORL_QTBASE_JA} OPTIONS --no-zstd)
endfunction()
