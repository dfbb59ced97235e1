#pragma once

#include "QuorvelKit/Stores/PendingComputerCommand.h"

#include <QList>

namespace quorvel {

class AppGroupWriter;

// Commands that other programs of the group queue for the application, which
// drains them in its sync passes ("shared_pending_mac_commands.json", a JSON
// array, oldest first, at most 16 entries).
//
// Both operations hold an exclusive lock on a sidecar lock file for their whole
// read-modify-write, so an enqueue in one program and a drain in another never
// lose a command. The file is read only when it is a regular file owned by the
// current user (never through a symbolic link); anything else is ignored and
// replaced. An element this program cannot decode (for instance an action a
// newer program knows) is skipped, not dropped: it stays in the file and counts
// towards the 16 entries until newer commands push it out.
namespace SharedPendingComputerCommandQueue {

inline constexpr const char* fileName = "shared_pending_mac_commands.json";
inline constexpr const char* lockFileName = "shared_pending_mac_commands.json.lock";
inline constexpr qsizetype capacity = 16;
inline constexpr int lockTimeoutMs = 2000;

// Appends the command, keeping the newest 16 entries. False when the command
// was not stored (lock not obtained in time, non-finite date, write failure).
bool enqueue(const AppGroupWriter& writer, const PendingComputerCommand& command);

// Takes every decodable command out of the queue, oldest first. The file is
// removed unless undecodable entries remain in it. Empty when the queue is
// missing, foreign, corrupt or locked by another program for too long (the
// commands then stay for the next drain).
QList<PendingComputerCommand> dequeueAll(const AppGroupWriter& writer);

} // namespace SharedPendingComputerCommandQueue
} // namespace quorvel
