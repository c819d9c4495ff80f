#pragma once
// What the two differential-pressure packages (Deltabar M and DeltabarS) share:
// the one-command methods whose bodies are the same in both, and the
// simulation mode dispatch, which calls the same reader names in both (each
// package's reader sends its own command).
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace hart::endress_hauser {

// Every write re-reads after its send whatever it gave; nothing is handed back.
inline constexpr shapes::ItemPolicy kReReadAlways{shapes::ReReads::always, shapes::Hands::nothing};

// The simulation mode: 1 pressure, 2 flow, 3 level, 5 current, 6 error number;
// every other value reads no simulated value.
HART_VARIABLE(VAR_SIMULATION_MODE);

inline constexpr shapes::DispatchCase kSimulationModeCases[] = {
    {1, {shapes::MethodCall{"ReadSimulationPressure"}}},
    {2, {shapes::MethodCall{"ReadSimulationFlow"}}},
    {3, {shapes::MethodCall{"ReadSimulationLevel"}}},
    {5, {shapes::MethodCall{"ReadSimulationCurrent"}}},
    {6, {shapes::MethodCall{"ReadSimulationErrorNo"}}},
};
inline constexpr shapes::Dispatch kBySimulationMode{VAR_SIMULATION_MODE, kSimulationModeCases};

// Defines the read, write and refresh methods that both packages have with the
// same command and the same re-reads.
void define_shared_deltabar_methods(Package& package);

}  // namespace hart::endress_hauser
