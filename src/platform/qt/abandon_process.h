#pragma once

#include <memory>

class QObject;
class QProcess;

namespace tav::platform::qt {

// Lets go of a child process: the listener hears no more of it, and it is
// deleted once it has ended, killed first when it still runs. `keep` lives
// as long as the process does (the files it still reads or writes).
void AbandonProcess(QProcess *process, const QObject *listener,
                    std::shared_ptr<const void> keep = nullptr);

} // namespace tav::platform::qt
