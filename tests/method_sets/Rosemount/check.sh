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
r="dd/built-in/Rosemount"
check "$r/248 Temp/263B02" 263B02 48
same_as "$r/248 Temp/263B01" "$r/248 Temp/263B02"
check "$r/3144 Temp/261905" 261905 86
same_as "$r/3144 Temp/261901" "$r/3144 Temp/261905"
check "$r/8732E/263C03" 263C03 32
same_as "$r/8732E/263C02" "$r/8732E/263C03"
check "$r/Magmeter/260407" 260407 51
same_as "$r/Magmeter/260403" "$r/Magmeter/260407"
check "$r/8800D/263A02" 263A02 119
same_as "$r/8800D/263A01" "$r/8800D/263A02"
same_as "$r/8600D/263F01" "$r/8800D/263A02"
check "$r/Vortex/261003" 261003 71
same_as "$r/Vortex/261001" "$r/Vortex/261003"
check "$r/3051/260603" 260603 15
check "$r/3051/260607" 260607 19
# Revision 6 is served by revision 7, not by the newest revision.
same_as "$r/3051/260606" "$r/3051/260607"
check "$r/3051/260609" 260609 52
check "$r/2088/262303" 262303 32
finish
