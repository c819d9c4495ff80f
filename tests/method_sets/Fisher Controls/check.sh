#!/bin/sh
# Each package's table is exactly the library's methods together with the
# methods its set file names (the package's own, replacements of library
# methods included); the set file holds as many names as the package defines;
# every package file of the maker is checked.
# Usage: check.sh HARTMETHODS
set -eu
tool=$1
sets=$(dirname "$0")
. "$sets/../lib.sh"
f="dd/built-in/Fisher Controls"
check "$f/DVC2000(AC Inst Level)/13F501" 13F501 148
check "$f/DVC6000(AC Inst Level)/130702" 130702 169
check "$f/DVC6200/130901" 130901 268
finish
