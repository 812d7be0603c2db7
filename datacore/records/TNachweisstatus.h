#pragma once
// TNachweisstatus: the state of a check, as the files store it (0, 1, 2). Every result of a
// requirement check in the sections, the components and the proof takes these values.

#include <cstdint>

// A check state: not applicable, met, not met.
enum TNachweisstatus : int16_t { NachweisEntfaellt = 0, NachweisErfuellt = 1, NachweisNichtErfuellt = 2 };
