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
check "dd/built-in/Der Sensor/HTP3051/932005" 932005 22
finish
