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
y="dd/built-in/Yokogawa"
check "$y/DYF/370B03" 370B03 37
same_as "$y/DYF/370B01" "$y/DYF/370B03"
check "$y/EJA/370403" 370403 51
same_as "$y/EJA/370401" "$y/EJA/370403"
finish
