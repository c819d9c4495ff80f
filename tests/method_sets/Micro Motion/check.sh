#!/bin/sh
# Each package's table is exactly the library's methods together with the
# methods its set file names (the package's own, replacements of library
# methods included); the set file holds as many names as the package defines;
# each alias gives its target's table; every package file of the maker is
# checked.
# Usage: check.sh HARTMETHODS
set -eu
tool=$1
sets=$(dirname "$0")
. "$sets/../lib.sh"
m="dd/built-in/Micro Motion"
# Revision 4 is the base set; revision 6 adds write protection, the 2000 the
# API volume-correction settings.
check "$m/1000 Mass Flow/1F2904" 1F2904 230
same_as "$m/1000 Mass Flow/1F2903" "$m/1000 Mass Flow/1F2904"
check "$m/1000 Mass Flow/1F2906" 1F2906 233
check "$m/2000 Mass Flow/1F2A03" 1F2A03 238
check "$m/2000 Mass Flow/1F2A06" 1F2A06 241
finish
