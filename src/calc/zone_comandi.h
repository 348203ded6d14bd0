// Zones and series commands downstream of a point.
#pragma once

namespace idraven {

// The sum of the users' nominal flows (portata_utenza of users 1..num_utenze); 0 without
// users.
double somma_portate_utenze();

}  // namespace idraven
