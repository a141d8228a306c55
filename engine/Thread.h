#pragma once
// The sweep worker of one run.

#include "toolkit/WorkerThread.h"

namespace olvasti {

class Thred : public TThread {
  Q_OBJECT
 protected:
  void Execute() override;
};

}  // namespace olvasti
