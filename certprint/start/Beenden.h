#pragma once
// The end on SIGTERM: the desktop's log-out or a "kill" ends the program within a second,
// also when it was started with the signal ignored, and with its event loops left in order
// where they can be (a modal window open, an exchange waiting) so that temporary files go.

namespace certprint {

// Installs the handler; once per process, after the application object exists.
void BeendenBeiSigterm();

} // namespace certprint
