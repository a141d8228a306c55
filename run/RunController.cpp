// Start, clear, abort, pause and resume of a run.
#include "app/Unit1.h"
#include "engine/Thread.h"

namespace olvasti {

void TForm1::Button1Click(QObject*) {}
void TForm1::Button2Click(QObject*) {}
void TForm1::Button3Click(QObject*) {}
void TForm1::Button4Click(QObject*) {}
void TForm1::Button5Click(QObject*) {}

bool TForm1::RunInProgress() const { return CurrentWorker && !CurrentWorker->Finished(); }

void TForm1::StopRun() {
  if (Thred* worker = CurrentWorker) {
    worker->Terminate();
    // Runs a hand-over the worker may be waiting in, and its end steps.
    worker->WaitFor();
  }
  PauseFlag = 0;
}

// Called before the window's controls go away; a running worker must be
// stopped here and touch no control afterwards.
void TForm1::StopWorkerForClose() { StopRun(); }

}  // namespace olvasti
