# Which sources under a tree's dd/ are package files. A package file is
# dd/system/COMMON, dd/system/SYS, or dd/built-in/<maker>/<model>/MMTTRR.cpp
# (six upper-case hexadecimal digits); the build turns each into a module.
# Every other source under dd/ is shared code of the packages: the shapes many
# packages use (dd/shapes) and a maker's code shared by its own packages
# (directly under dd/built-in/<maker>/); it is linked into every module.
set(HART_PACKAGE_REGEX "^dd/(system/(COMMON|SYS)|built-in/.+/[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F])\\.cpp$")
# A source in a model's folder, or deeper.
set(HART_MODEL_SOURCE_REGEX "^dd/built-in/[^/]+/[^/]+/.+\\.cpp$")

# Sorts the .cpp files under ROOT/dd into package files and shared sources
# (absolute paths, into PACKAGES_OUT and SHARED_OUT). A source in a model's
# folder that is not a package file stops the configuration with its name: it
# would build no module and be compiled into the shared code unseen.
function(hart_package_sources ROOT PACKAGES_OUT SHARED_OUT)
  # A new source configures again; a script run alone globs once.
  set(depends CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(depends)
  endif()
  file(GLOB_RECURSE sources ${depends} ${ROOT}/dd/*.cpp)
  set(packages)
  set(shared)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${ROOT} ${source})
    if(relative MATCHES "${HART_PACKAGE_REGEX}")
      list(APPEND packages ${source})
    elseif(relative MATCHES "${HART_MODEL_SOURCE_REGEX}")
      message(FATAL_ERROR "${source}: a source in a model's folder is a package file named by six upper-case "
                          "hexadecimal digits (MMTTRR.cpp); code a maker's packages share lies directly "
                          "under dd/built-in/<maker>/")
    else()
      list(APPEND shared ${source})
    endif()
  endforeach()
  set(${PACKAGES_OUT} ${packages} PARENT_SCOPE)
  set(${SHARED_OUT} ${shared} PARENT_SCOPE)
endfunction()
