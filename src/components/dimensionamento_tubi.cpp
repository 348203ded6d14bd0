#include "components/dimensionamento_tubi.h"

namespace idraven {

std::int16_t riduzione_giri_pompa = 1;

}  // namespace idraven
