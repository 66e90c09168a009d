# Store-page identifiers of this app and of the maker's other app. They are build
# settings, not code: override with -DSANSU_APP_ID=... and -DSANSU_NEW_APP_ID=...
set(SANSU_APP_ID "jp.example.sansu1" CACHE STRING "Application identifier of this app's store page")
set(SANSU_NEW_APP_ID "jp.example.sansu2" CACHE STRING "Application identifier of the other app's store page")

set(_sansu_pkg_re "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
foreach(_id_var SANSU_APP_ID SANSU_NEW_APP_ID)
  if(NOT "${${_id_var}}" MATCHES "${_sansu_pkg_re}")
    message(FATAL_ERROR "${_id_var}='${${_id_var}}' is not a package name (dot-separated parts of letters, digits and underscores, each starting with a letter)")
  endif()
endforeach()
