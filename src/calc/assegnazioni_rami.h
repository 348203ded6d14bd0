#pragma once

#include "input/assegnazioni_rami.h"
