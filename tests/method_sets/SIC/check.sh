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
s="dd/built-in/SIC"
check "$s/HVP/D48205" D48205 21
check "$s/PDS/D48102" D48102 15
# Revision 3 loads revision 2 and then defines a hook of its own.
check "$s/PDS/D48103" D48103 15
same_as "$s/PDS/D48104" "$s/PDS/D48102"
finish
