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
eh="dd/built-in/Endress + Hauser"
check "$eh/PROMAG10/114504" PROMAG10 84
same_as "$eh/PROMAG10/114501" "$eh/PROMAG10/114504"
check "$eh/PROMASS40/115308" PROMASS40 96
same_as "$eh/PROMASS40/115301" "$eh/PROMASS40/115308"
same_as "$eh/PROMASS40/115309" "$eh/PROMASS40/115308"
check "$eh/FMR25x/111E05" FMR25x 114
same_as "$eh/FMR25x/111E01" "$eh/FMR25x/111E05"
check "$eh/FMR2xx/110F04" FMR2xx 117
same_as "$eh/FMR2xx/110F01" "$eh/FMR2xx/110F04"
check "$eh/FMU4x/111104" FMU4x 124
same_as "$eh/FMU4xx/111102" "$eh/FMU4x/111104"
check "$eh/Deltabar M 5x/112101" "Deltabar M 5x" 150
check "$eh/DeltabarS/111715" DeltabarS 177
same_as "$eh/DeltabarS/111714" "$eh/DeltabarS/111715"
check "$eh/TMT182/11C802" TMT182 38
same_as "$eh/TMT182/11C801" "$eh/TMT182/11C802"
same_as "$eh/TMT122^12/11C902" "$eh/TMT182/11C802"
check "$eh/P_FLOW91/116203" P_FLOW91 121
same_as "$eh/P_FLOW91/116201" "$eh/P_FLOW91/116203"
check "$eh/T-MASS65/116502" T-MASS65 259
same_as "$eh/T-MASS65/116501" "$eh/T-MASS65/116502"
check "$eh/PROMAG50/114109" PROMAG50 69
same_as "$eh/PROMAG50/114101" "$eh/PROMAG50/114109"
check "$eh/PROMASS80/115009" PROMASS80 216
same_as "$eh/PROMASS80/115001" "$eh/PROMASS80/115009"
check "$eh/PROWIRL72/115607" PROWIRL72 77
same_as "$eh/PROWIRL72/115601" "$eh/PROWIRL72/115607"
# A library-only package.
check "$eh/FEC12/110801" FEC12 0
finish
