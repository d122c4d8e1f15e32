/*
 * Runs both registrations behind one once_flag, so repeated or concurrent callers return only
 * after the first run has finished.
 */
#include "sandbox/Messages.h"

#include <mutex>

#include "gameProtocal/ClassList.h"
#include "sandbox/HallOfFame.h"

namespace sandbox::Messages {

void RegisterAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        nolt::ClassList::OnRuntimeInitialize();
        HallOfFame::Register();
    });
}

}  // namespace sandbox::Messages
