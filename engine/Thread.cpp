#include "engine/Thread.h"

namespace olvasti {

void Thred::Execute() {}

}  // namespace olvasti
