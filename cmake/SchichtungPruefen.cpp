// Built by the layering tests alone: includes the header that KOPF names, compiled with
// the include roots of the object library the test gives it.
#include KOPF
