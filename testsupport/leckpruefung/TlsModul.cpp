// A module with a block of thread-local storage of its own, loaded with dlopen, so that
// glibc places the block in memory from malloc the first time a thread touches it.
thread_local char Puffer[40];
extern "C" char* PufferHolen() { return Puffer; }
