/*
 * Disconnects a listener from a child process, kills the process if needed and defers its deletion
 * to the event loop.
 */
#include "platform/qt/abandon_process.h"

#include <QProcess>

namespace tav::platform::qt {

void AbandonProcess(QProcess *process, const QObject *listener,
                    std::shared_ptr<const void> keep) {
  if (process == nullptr)
    return;
  process->disconnect(listener);
  if (process->state() == QProcess::NotRunning) {
    process->deleteLater();
    return;
  }
  // Connected before the kill so that the end isn't missed; the lambda's copy holds keep until
  // then.
  QObject::connect(process, &QProcess::finished, process,
                   [process, keep] { process->deleteLater(); });
  process->kill();
}

} // namespace tav::platform::qt
