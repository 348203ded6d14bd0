#include "components/dimensionamento_rami.h"

namespace idraven {

std::int32_t num_nodi_esterni = 0;

}  // namespace idraven
