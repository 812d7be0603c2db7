#pragma once
// What the editors ask of the program's main client, whose class they do not see
// (implemented in shell/): whether a window is that client, and the summer heat protection
// sheet of the open project opened in it.

class TWindow;

namespace hauptclient {

bool Ist(const TWindow* client);
// The sheet of the rooms of either edition (neueNorm: 2003-07); nothing when `client` is
// not the main client.
void SWDatenblattAnzeigen(TWindow* client, bool neueNorm);

} // namespace hauptclient
