#pragma once

#include "components/rami_al_nodo.h"
