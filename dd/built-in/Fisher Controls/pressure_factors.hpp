#pragma once
// The pressure-unit factors of the digital valve controllers: the factor by
// which a pressure in one unit is multiplied to express it in another, with
// exactly the devices' digits (kg/cm2 to bar is 0.9807, not 0.980665; no pair
// is the exact inverse of its reverse). The packages share these constants,
// each with its own rule for the pairs it converts.
#include "dd/built-in/Fisher Controls/unit_factors.hpp"

namespace hart::valve {

// HART engineering-unit codes of the pressure units converted between.
inline constexpr Int kPsi = 6;
inline constexpr Int kBar = 7;
inline constexpr Int kKilogramPerSquareCentimetre = 10;
inline constexpr Int kKilopascal = 12;

inline constexpr valve::UnitFactor kPressureFactors[] = {
    // from                        to                             factor
    {kPsi,                         kBar,                          0.06894757},
    {kPsi,                         kKilopascal,                   6.894757},
    {kPsi,                         kKilogramPerSquareCentimetre,  0.07030695},
    {kBar,                         kPsi,                          14.50377439},
    {kBar,                         kKilopascal,                   100},
    {kBar,                         kKilogramPerSquareCentimetre,  1.01971621},
    {kKilopascal,                  kPsi,                          0.14503774},
    {kKilopascal,                  kBar,                          0.01},
    {kKilopascal,                  kKilogramPerSquareCentimetre,  0.01019716},
    {kKilogramPerSquareCentimetre, kPsi,                          14.22334391},
    {kKilogramPerSquareCentimetre, kBar,                          0.9807},
    {kKilogramPerSquareCentimetre, kKilopascal,                   98.0665},
};

}  // namespace hart::valve
