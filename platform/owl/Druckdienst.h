#pragma once
// The print service under Qt's printer: the state of a queue before a job goes to it, and the
// answer the service gave to the job that Qt handed it. Qt submits a job and forgets the
// answer; the service's library (libcups, which Qt's print plugin loads) keeps the answer of
// the last request of the thread, which is read here. The library is opened at the first
// question, not at the program's start; without it nothing can be told and nothing is.

#include <optional>
#include <string>

namespace druckdienst {

// Why the queue cannot take a job now (UTF-8, German), or nothing when it can or when the
// service cannot be asked. Asking is a request of its own, so the answer read by
// `AuftragAbgelehnt` afterwards is that of the job.
std::optional<std::string> WarteschlangeGesperrt(const std::string& drucker);

// Why the service refused the job just handed to it (UTF-8, German), or nothing.
std::optional<std::string> AuftragAbgelehnt();

// Whether the service answers; true when it cannot be asked (no library), as nothing then
// can be told about it.
bool Erreichbar();

// Withdraws the job just handed to the queue under that title (the newest of this user's
// jobs there that have not ended): nothing when it is withdrawn, otherwise why not (UTF-8,
// German).
std::optional<std::string> AuftragZuruecknehmen(const std::string& drucker, const std::string& titel);

} // namespace druckdienst
