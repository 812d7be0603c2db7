#pragma once
// dewpoint's own resources (resources/dewpoint): the Glaser window's notices, the climate
// sheet with its pages, the condensate dialog and their glyphs. The calculation program
// builds these dialogs from this module.

class TModule;

TModule& DewpointModul();
