#pragma once
// How many threads a job spread over the machine should run: the cores this
// process may run on (its CPU affinity, as taskset sets it), not every core
// of the machine.

namespace morvane {

// At least 1.
unsigned UsableCores();

}  // namespace morvane
