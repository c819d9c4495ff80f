#pragma once
// Identifiers that many packages share: the universal and common-practice
// commands and the common variables. A package declares its own identifiers
// with the same macros, in its own file.
#include "host/value.hpp"

#define HART_COMMAND(NAME) inline constexpr ::hart::Command NAME{#NAME}
#define HART_VARIABLE(NAME) inline constexpr ::hart::Variable NAME{#NAME}

namespace hart {

// Universal commands.
HART_COMMAND(UNIVERSAL_COMMAND_0);   // read unique identifier
HART_COMMAND(UNIVERSAL_COMMAND_1);   // read primary variable
HART_COMMAND(UNIVERSAL_COMMAND_2);   // read loop current and percent of range
HART_COMMAND(UNIVERSAL_COMMAND_3);   // read dynamic variables and loop current
HART_COMMAND(UNIVERSAL_COMMAND_6);   // write polling address
HART_COMMAND(UNIVERSAL_COMMAND_7);   // read loop configuration
HART_COMMAND(UNIVERSAL_COMMAND_12);  // read message
HART_COMMAND(UNIVERSAL_COMMAND_13);  // read tag, descriptor, date
HART_COMMAND(UNIVERSAL_COMMAND_14);  // read primary variable transducer information
HART_COMMAND(UNIVERSAL_COMMAND_15);  // read device information (range values)
HART_COMMAND(UNIVERSAL_COMMAND_16);  // read final assembly number
HART_COMMAND(UNIVERSAL_COMMAND_17);  // write message
HART_COMMAND(UNIVERSAL_COMMAND_18);  // write tag, descriptor, date
HART_COMMAND(UNIVERSAL_COMMAND_19);  // write final assembly number
HART_COMMAND(UNIVERSAL_COMMAND_20);  // read long tag
HART_COMMAND(UNIVERSAL_COMMAND_22);  // write long tag

// Common-practice commands.
HART_COMMAND(COMMON_COMMAND_33);  // read device variables
HART_COMMAND(COMMON_COMMAND_34);  // write primary variable damping value
HART_COMMAND(COMMON_COMMAND_35);  // write primary variable range values
HART_COMMAND(COMMON_COMMAND_36);  // set primary variable upper range value
HART_COMMAND(COMMON_COMMAND_37);  // set primary variable lower range value
HART_COMMAND(COMMON_COMMAND_38);  // reset configuration changed flag
HART_COMMAND(COMMON_COMMAND_39);  // EEPROM control
HART_COMMAND(COMMON_COMMAND_40);  // enter/exit fixed current mode
HART_COMMAND(COMMON_COMMAND_41);  // perform self test
HART_COMMAND(COMMON_COMMAND_42);  // perform device reset
HART_COMMAND(COMMON_COMMAND_43);  // set primary variable zero
HART_COMMAND(COMMON_COMMAND_44);  // write primary variable units
HART_COMMAND(COMMON_COMMAND_45);  // trim loop current zero
HART_COMMAND(COMMON_COMMAND_46);  // trim loop current gain
HART_COMMAND(COMMON_COMMAND_47);  // write primary variable transfer function
HART_COMMAND(COMMON_COMMAND_48);  // read additional device status
HART_COMMAND(COMMON_COMMAND_49);  // write primary variable transducer serial number
HART_COMMAND(COMMON_COMMAND_50);  // read dynamic variable assignments
HART_COMMAND(COMMON_COMMAND_51);  // write dynamic variable assignments
HART_COMMAND(COMMON_COMMAND_52);  // set device variable zero
HART_COMMAND(COMMON_COMMAND_53);  // write device variable units
HART_COMMAND(COMMON_COMMAND_54);  // read device variable information
HART_COMMAND(COMMON_COMMAND_55);  // write device variable damping value
HART_COMMAND(COMMON_COMMAND_56);  // write device variable transducer serial number
HART_COMMAND(COMMON_COMMAND_59);  // write number of response preambles
HART_COMMAND(COMMON_COMMAND_63);  // read analog channel information
HART_COMMAND(COMMON_COMMAND_64);  // write analog channel damping value
HART_COMMAND(COMMON_COMMAND_66);  // enter/exit fixed analog channel mode
HART_COMMAND(COMMON_COMMAND_67);  // trim analog channel zero
HART_COMMAND(COMMON_COMMAND_68);  // trim analog channel gain
HART_COMMAND(COMMON_COMMAND_70);  // read analog channel endpoint values
HART_COMMAND(COMMON_COMMAND_79);  // write device variable
HART_COMMAND(COMMON_COMMAND_80);  // read device variable trim points
HART_COMMAND(COMMON_COMMAND_82);  // write device variable trim point
HART_COMMAND(COMMON_COMMAND_83);  // reset device variable trim
HART_COMMAND(COMMON_COMMAND_110); // read all dynamic variables

// Common variables.
HART_VARIABLE(VAR_AO_LOOP);      // loop current level to fix, and the ammeter reading, in mA
HART_VARIABLE(VAR_EEPROM_CODE);  // EEPROM control code of command 39
HART_VARIABLE(VAR_CONFIG_FILE);  // configuration file name typed by the user

// The communicator's own variables (leading underscore in the store).
inline constexpr Variable VAR_POLLING_ADDRESSES_START{"_VAR_POLLING_ADDRESSES_START"};
inline constexpr Variable VAR_POLLING_ADDRESSES_END{"_VAR_POLLING_ADDRESSES_END"};

}  // namespace hart
