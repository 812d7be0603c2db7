#pragma once
// The certificate module's forms installed in place of the empty entries of shell/Zertifikatsmodul
// and of the variant manager's seam: what the program does at its start.

void ZertifikatsmodulEinrichten();
