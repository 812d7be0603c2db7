// The binding calls of the services object: one control, grid cell, grid column or text
// variable against one key of an archive file, and the services around them.

#include "bindung/Bindung.h"

#include "bindung/Archivsatz.h"

#include "dienste/TVexaCommons.h"
#include "einstellungen/TOptions1.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"
#include "win/Profilwert.h"
#include "win/Wortweise.h"
#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace certprint {

// Name is built from the member Datei, because the parameter has already been moved from by then;
// this relies on Datei being declared before Name in the class.
TIniFile::TIniFile(std::string datei, bool gesammelt) : Datei(std::move(datei)), Name(TVexaCommons::Dateiname(Datei))
{
    // Without this buffer each read and write goes straight to the profile functions; with it they
    // all work on one copy in memory until UpdateFile.
    if (gesammelt) Puffer = std::make_unique<TProfilPuffer>(Name);
}

// Only the record's address is kept, so the record must outlive this object. Datei, Name and
// Puffer stay empty.
TIniFile::TIniFile(const TArchivsatz& satz) : Satz(&satz) {}

// No call of UpdateFile is made here, so a pass that collects writes has to make it itself before
// the object goes.
TIniFile::~TIniFile() = default;

// Puffer is built from Name and Name from Datei, so the three members must stay declared in that
// order.
TIniFile::TIniFile(std::string datei, const std::string& inhalt)
    : Datei(std::move(datei)), Name(TVexaCommons::Dateiname(Datei)), Puffer(std::make_unique<TProfilPuffer>(Name, inhalt))
{
}

std::string TIniFile::Inhalt() const { return Puffer ? Puffer->Text() : std::string(); }

void TIniFile::Lesewert(std::string_view gefunden, std::string& wert)
{
    // The usual value, short and with neither character in it, is copied in one step; the work
    // below is left to the exceptions.
    if (gefunden.size() <= LeseGrenze && !wortweise::HatEines(gefunden, '\0', '\r')) {
        wert.assign(gefunden);
        return;
    }
    // As GetPrivateProfileString gives it into the read buffer.
    if (gefunden.size() > LeseGrenze) gefunden = gefunden.substr(0, LeseGrenze);
    // A value of 2100 characters with a NUL at index 10 comes out as its first 10 characters.
    if (const size_t nul = gefunden.find('\0'); nul != std::string_view::npos) gefunden = gefunden.substr(0, nul);
    wert.assign(gefunden);
    // A carriage return alone inside a line is read as the blank a write makes of it, so what
    // a read gives compares equal with what its save stores.
    if (wert.find('\r') != std::string::npos) std::replace(wert.begin(), wert.end(), '\r', ' ');
}

// The value comes from the record if there is one, else from the buffer, else from the profile
// function. A record's value is returned as it stands, without passing through Lesewert.
std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    if (Satz) {
        const std::string* wert = Satz->Wert(section, key);
        return wert ? *wert : def;
    }
    std::string wert;
    if (Puffer) {
        // A missing key's default without its trailing blanks.
        if (!Puffer->Finden(section.c_str(), key.c_str(), wert)) {
            // The Windows profile function strips trailing blanks from its default too, so a
            // buffered read and a direct one agree: "abc  " gives "abc" either way.
            wert = def;
            while (!wert.empty() && (wert.back() == ' ' || wert.back() == '\t')) wert.pop_back();
        }
    } else {
        // Room for LeseGrenze characters and the closing NUL.
        std::vector<char> buf(LeseGrenze + 1);
        GetPrivateProfileString(section.c_str(), key.c_str(), def.c_str(), buf.data(), static_cast<DWORD>(buf.size()),
                                Name.c_str());
        wert = buf.data();
    }
    std::string gelesen;
    // Buffered values arrive uncut, so the length limit and the NUL and carriage return rules are
    // applied here for both ways of reading, defaults included.
    Lesewert(wert, gelesen);
    return gelesen;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string zeile = ProfilWert(value);
    if (Satz) throw TBindungsFehler("Die Datei " + Datei + " kann nicht geschrieben werden.");
    // With a buffer only the copy in memory changes here, and a disk that refuses the write shows
    // up in UpdateFile. Without one each call is a write of its own and fails right here. The text
    // goes over as a C string, so it would end at a NUL inside it.
    const BOOL gut = Puffer ? Puffer->WriteString(section.c_str(), key.c_str(), zeile.c_str())
                            : WritePrivateProfileString(section.c_str(), key.c_str(), zeile.c_str(), Name.c_str());
    if (!gut) throw TBindungsFehler("Die Datei " + Datei + " kann nicht geschrieben werden.");
}

namespace {

// Why a write failed, as the user can act on it.
std::string Schreibgrund(int e)
{
    // Code 0 gives an empty text, which UpdateFile takes as a sign to leave the reason out of its
    // message; a code not listed, such as 24, gives "Systemfehler 24."
    switch (e) {
    case EACCES:
    case EPERM: return "Es fehlt die Berechtigung, in diesen Ordner zu schreiben.";
    case EROFS: return "Der Datentr\xE4ger ist schreibgesch\xFCtzt.";
    case ENOSPC:
    case EDQUOT: return "Der Datentr\xE4ger ist voll.";
    case ENOENT:
    case ENOTDIR: return "Der Ordner der Datei existiert nicht.";
    case EIO: return "Beim Schreiben auf den Datentr\xE4ger ist ein Fehler aufgetreten.";
    default: return e ? "Systemfehler " + std::to_string(e) + "." : std::string();
    }
}

} // namespace

// Does nothing for a file without a buffer, whose writes have already gone out one by one.
void TIniFile::UpdateFile()
{
    // Cleared first, so that a code left by some earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    if (Puffer && !Puffer->Speichern()) {
        // errno is read straight after the failed save, before building the message can change it.
        const std::string grund = Schreibgrund(errno);
        Grund = grund;
        throw TBindungsFehler("Die Datei " + Datei + " kann nicht geschrieben werden." +
                              (grund.empty() ? std::string() : " " + grund));
    }
}

namespace {

// Turns a null file into a message for the user. The binding calls go through it only in the modes
// that touch the file, so rwmClear works with no file open.
TIniFile& Datei(TIniFile* ini)
{
    if (!ini)
        throw TBindungsFehler("Keine Archivdatei ge\xF6"
                              "ffnet.");
    return *ini;
}

// The text as a whole integer, as the class library converts it; false for anything else.
bool GanzeZahl(const std::string& text, long& wert)
{
    // strtol skips leading white space and takes a sign, so " 1" and "+1" pass, while "1 " and
    // "1x" fail because something is left after the number. wert may be overwritten even when the
    // result is false.
    if (text.empty()) return false;
    const char* anfang = text.c_str();
    char* ende = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    wert = std::strtol(anfang, &ende, 10);
    if (errno == ERANGE || ende == anfang) return false;
    return *ende == '\0';
}

// A difference is reported as an exception, not as a return value, so a compare pass ends at the
// first one unless its caller catches it.
void Geaendert(const std::string& text) { throw TBindungsFehler(text); }

// Older exchange files write an empty postcode-and-town line as a lone blank, which the
// certificate prints indented: read, it is the empty line it stands for. Only these lines.
std::string Textwert(const std::string& key, std::string wert)
{
    // Used by both read and compare of a text control. If only the read did this, a form just
    // loaded from such a file would at once count as changed.
    static const std::string plzOrt = "_PLZ_Ort";
    const bool zeile =
        key.size() >= plzOrt.size() && key.compare(key.size() - plzOrt.size(), plzOrt.size(), plzOrt) == 0;
    // Exactly one blank is meant; two blanks, or a blank under another key, stay as they are.
    if (wert == " " && zeile) wert.clear();
    return wert;
}

} // namespace

// On false, an keeps its former value. "1" and "01" give true for an; "2", "-1" and an empty text
// are refused.
bool JaNeinLesen(const std::string& text, bool& an)
{
    long wert = 0;
    if (!GanzeZahl(text, wert) || (wert != 0 && wert != 1)) return false;
    an = wert == 1;
    return true;
}

std::string JaNeinFehler(const std::string& key)
{
    return "Falscher Wert f\xFCr <" + key + "> : Wert muss zwischen 0 und 1 sein.";
}

// Failures and differences leave as TBindungsFehler, so a return is true in every case. A mode
// outside the four known ones does nothing.
bool TVexaCommons::RWControl(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                             TControl* control, int kind)
{
    // Tested before the mode, so a missing control raises even in a clear.
    if (!control) throw TBindungsFehler("Kein Steuerelement f\xFCr <" + key + ">.");
    if (kind == rwkText) {
        switch (mode) {
        case rwmRead: control->SetCaption(Textwert(key, Datei(ini).ReadString(section, key, "")).c_str()); break;
        case rwmWrite: Datei(ini).WriteString(section, key, control->GetCaption()); break;
        case rwmClear: control->SetCaption(""); break;
        case rwmCompare:
            if (control->GetCaption() != Textwert(key, Datei(ini).ReadString(section, key, "")))
                Geaendert(key + " is changed");
            break;
        }
        return true;
    }
    // Radio buttons go through the same cast, so both kinds need a control derived from TCheckBox.
    auto* box = dynamic_cast<TCheckBox*>(control);
    if (!box || (kind != rwkCheckBox && kind != rwkRadioButton))
        throw TBindungsFehler("Falsche Art des Steuerelements f\xFCr <" + key + ">.");
    // Any state other than BF_CHECKED counts as not checked and is written as 0.
    const bool an = box->GetCheck() == BF_CHECKED;
    switch (mode) {
    case rwmRead: {
        bool wert = false;
        // A missing key reads as "0" and unchecks the box. A value such as "2" raises before the
        // box is touched.
        if (!JaNeinLesen(Datei(ini).ReadString(section, key, "0"), wert)) throw TBindungsFehler(JaNeinFehler(key));
        box->SetCheck(wert ? BF_CHECKED : BF_UNCHECKED);
        break;
    }
    case rwmWrite: Datei(ini).WriteString(section, key, an ? "1" : "0"); break;
    case rwmClear:
        // A radio button keeps its state: its group always has one checked.
        if (kind == rwkCheckBox) box->SetCheck(BF_UNCHECKED);
        break;
    case rwmCompare: {
        long wert = 0;
        // The default is empty here, not "0" as in the read: a key missing from the file counts as
        // changed even when the box is unchecked, and so does a value that is no number.
        if (!GanzeZahl(Datei(ini).ReadString(section, key, ""), wert) || wert != (an ? 1 : 0))
            Geaendert(key + " is changed");
        break;
    }
    }
    return true;
}

bool TVexaCommons::RWGridCell(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                              TStringGrid* grid, int col, int row)
{
    if (!grid) throw TBindungsFehler("Keine Tabelle f\xFCr <" + key + ">.");
    switch (mode) {
    case rwmRead: grid->SetCell(col, row, Datei(ini).ReadString(section, key, "").c_str()); break;
    case rwmWrite: Datei(ini).WriteString(section, key, grid->GetCell(col, row)); break;
    case rwmClear: grid->SetCell(col, row, ""); break;
    case rwmCompare:
        // The comparison is exact, and a missing key equals an empty cell. The lone-blank rule of
        // Textwert does not apply to grids.
        if (grid->GetCell(col, row) != Datei(ini).ReadString(section, key, ""))
            Geaendert("cell: <" + key + "> is changed");
        break;
    }
    return true;
}

// lastRow is included, and the suffix is the grid's own row number: key K with rows 1 to 3 gives
// K_1, K_2 and K_3. Without numbered all rows share one key, so a read fills them with the same
// value and a write ends with that of the last row. An exception leaves the rows before it done.
bool TVexaCommons::RWGridColumn(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                                TStringGrid* grid, int col, int firstRow, int lastRow, bool numbered)
{
    for (int row = firstRow; row <= lastRow; ++row)
        RWGridCell(ini, mode, section, numbered ? key + "_" + std::to_string(row) : key, grid, col, row);
    return true;
}

// highIndex is the last index, so both arrays need highIndex + 1 entries. With stored {"0", "1"}
// and display {"nein", "ja"}, "1" becomes "ja" and back again, while "x", found in neither, passes
// through unchanged. If an entry occurs twice the last one wins. result must be a different string
// from value, which is still compared after result has been set.
void TVexaCommons::GetConvertArrayValue(bool storedToDisplay, int highIndex, const std::string& value,
                                        const std::string* display, const std::string* stored, std::string& result)
{
    result = value;
    for (int i = 0; i <= highIndex; ++i) {
        if (storedToDisplay) {
            if (stored[i] == value) result = display[i];
        } else if (display[i] == value) {
            result = stored[i];
        }
    }
}

bool TVexaCommons::RWGridCell_ConvertArray(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                                           TStringGrid* grid, int col, int row, int highIndex,
                                           const std::string* display, const std::string* stored)
{
    if (!grid) throw TBindungsFehler("Keine Tabelle f\xFCr <" + key + ">.");
    std::string t;
    switch (mode) {
    case rwmRead:
        // A missing key is looked up as an empty text, so an empty entry in stored can give it a
        // display text.
        GetConvertArrayValue(true, highIndex, Datei(ini).ReadString(section, key, ""), display, stored, t);
        grid->SetCell(col, row, t.c_str());
        break;
    case rwmWrite:
        GetConvertArrayValue(false, highIndex, grid->GetCell(col, row), display, stored, t);
        Datei(ini).WriteString(section, key, t);
        break;
    case rwmClear: grid->SetCell(col, row, ""); break;
    case rwmCompare:
        // The cell is turned into its stored form, the one a write would produce, and compared as
        // such; two display texts with the same stored value therefore count as equal.
        GetConvertArrayValue(false, highIndex, grid->GetCell(col, row), display, stored, t);
        if (t != Datei(ini).ReadString(section, key, "")) Geaendert("cell: <" + key + "> is changed");
        break;
    }
    return true;
}

// The text is taken as read, so a lone blank stays a blank here whatever the key is called.
bool TVexaCommons::RWString(TIniFile* ini, int mode, const std::string& section, const std::string& key,
                            std::string& text)
{
    switch (mode) {
    case rwmRead: text = Datei(ini).ReadString(section, key, ""); break;
    case rwmWrite: Datei(ini).WriteString(section, key, text); break;
    case rwmClear: text.clear(); break;
    case rwmCompare:
        if (text != Datei(ini).ReadString(section, key, "")) Geaendert("string: <" + key + "> is changed");
        break;
    }
    return true;
}

// Loads the picture, finds the room it has, and resizes the control to the largest size that fits
// with the proportions kept. An empty file name just clears the control.
void TVexaCommons::LoadImageToControl(TPictureView* image, TWindow* container, const std::string& caption,
                                      const std::string& file, bool checkSize)
{
    if (!image) return;
    if (file.empty()) {
        image->Clear();
        return;
    }
    const std::string fehler = caption + " kann nicht von der Datei:" + file + " geladen werden";
    if (!image->LoadFromFile(file.c_str())) throw TBindungsFehler(fehler);
    const QSize bild = image->GetPicture().size();
    // The control's own size is the room when there is no container. With one, the container's
    // client area replaces it, or its set size while that area is still empty.
    int breite = image->Attr.W, hoehe = image->Attr.H;
    if (container) {
        const TRect r = container->GetClientRect();
        if (r.Width() > 0 && r.Height() > 0) breite = r.Width(), hoehe = r.Height();
        else breite = container->Attr.W, hoehe = container->Attr.H;
        // The picture keeps its place in the container, so its room there is the container
        // less the picture's margin from the container's left and top, taken on both sides.
        const QWidget* b = image->GetWidget();
        const QWidget* c = container->GetWidget();
        if (b && c && b->parentWidget()) {
            const QWidget* p = b->parentWidget();
            // Both rectangles must be in the coordinates of the picture's parent, as b->x() and
            // b->y() are. If the container is that parent its contents rectangle already is;
            // otherwise its corner is mapped over the screen.
            const QRect k = c == p ? c->contentsRect()
                                   : QRect(p->mapFromGlobal(c->mapToGlobal(QPoint(0, 0))), c->size());
            const int links = b->x() - k.left(), oben = b->y() - k.top();
            // A picture 10 pixels from the left of a container 200 wide gets 200 - 2 * 10 = 180.
            // If the margins are negative or leave no room, the size found above stands.
            if (links >= 0 && oben >= 0 && k.width() - 2 * links > 0 && k.height() - 2 * oben > 0)
                breite = k.width() - 2 * links, hoehe = k.height() - 2 * oben;
        }
    }
    // The smaller ratio makes both sides fit. A picture of 400 x 300 in a room of 180 x 100 has
    // the ratios 0.45 and 0.333, and becomes 133 x 100. The factor is not held to 1, so small
    // pictures are enlarged.
    const double massstab = std::min(double(breite) / bild.width(), double(hoehe) / bild.height());
    // Rounded to the nearest pixel, halves to the even one.
    const int fe = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for these two calls
    // and put back afterwards.
    std::fesetround(FE_TONEAREST);
    const int w = static_cast<int>(std::nearbyint(bild.width() * massstab));
    const int h = static_cast<int>(std::nearbyint(bild.height() * massstab));
    std::fesetround(fe);
    // The picture stays where it stands on the screen; its template position may lie elsewhere.
    const QWidget* b = image->GetWidget();
    image->MoveWindow(b ? b->x() : image->Attr.X, b ? b->y() : image->Attr.Y, w, h, true);
    // The check comes after the resize, so it is handed the control at its final size. A refusal
    // clears the picture without an exception; with no Options1 there is no check.
    if (checkSize && Options1 && !Options1->checkImageSize(*image, caption)) image->Clear();
}

void TVexaCommons::SetOneGridCellColor(TStringGrid* grid, const TColor& color, int col, int row)
{
    if (!grid) return;
    TColor jetzt;
    // A cell in button face counts as disabled and keeps its colour, so this method can give a
    // cell that colour but not take it away again. jetzt is looked at only if the grid reports a
    // colour for the cell.
    if (grid->GetCellColor(col, row, jetzt) && jetzt == clBtnFace) return;
    grid->SetCellColor(col, row, color);
}

void TVexaCommons::SetGridCellColors(TStringGrid* grid, const TColor& color)
{
    if (!grid) return;
    // Starts behind the fixed rows and columns, so headings keep their colours.
    for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row)
        for (int col = grid->GetFixedCols(); col < grid->GetColCount(); ++col)
            SetOneGridCellColor(grid, color, col, row);
}

// The control is enabled only if both allowed and editable hold. Without colourise its background
// stays as it was, even when the enabled state changes.
void TVexaCommons::SetOneControl(TWindow* control, bool allowed, bool editable, bool colourise)
{
    if (!control) return;
    const bool an = allowed && editable;
    control->EnableWindow(an);
    if (colourise) control->SetBkgndColor(an ? clWindow : clBtnFace);
}

void TVexaCommons::MakeObjektAdresse(const std::string& plz, const std::string& ort, const std::string& strasse,
                                     std::string& adresse)
{
    // The separators are put in even when a part is empty: "Weg 1", "12345" and "Ort" give "Weg 1,
    // 12345 Ort", and without a street the text starts with ", ".
    adresse = strasse + ", " + plz + " " + ort;
}

// The ending is added without a look at what is there. An empty basis gives ".lumo", a name
// ArchivBenannt refuses.
std::string TVexaCommons::MakeLumoFilename(const std::string& basis) { return basis + ".lumo"; }

// To be applied exactly once on the way to the file system: a second pass would encode each umlaut
// again and name another file. Messages use the unconverted path.
std::string TVexaCommons::Dateiname(const std::string& pfad) { return Cp1252ToUtf8(pfad); }

// False if nothing but the ending, in any case, or nothing at all follows the last slash or
// backslash: "x/" and "x/.LUMO" fail, "x/a.lumo" passes.
bool TVexaCommons::ArchivBenannt(const std::string& pfad)
{
    const size_t s = pfad.find_last_of("/\\");
    const std::string name = s == std::string::npos ? pfad : pfad.substr(s + 1);
    if (name.empty()) return false;
    std::string klein = name;
    for (char& c : klein) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
    return klein != ".lumo";
}

bool TVexaCommons::KeineArchivdatei(const std::string& pfad)
{
    // An XML file is accepted by its ending alone, in upper or lower case; its contents are not
    // looked at here.
    if (pfad.size() >= 4) {
        std::string endung = pfad.substr(pfad.size() - 4);
        for (char& c : endung) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
        if (endung == ".xml") return false;
    }
    char typ[64] = "";
    GetPrivateProfileString("Evaluierung", "Typ_Applikation", "", typ, sizeof typ, Dateiname(pfad).c_str());
    // Only whether there is a first character matters, so a longer value cut to the buffer does no
    // harm. A file without the key leaves the empty default and counts as no archive.
    return !typ[0];
}

bool TVexaCommons::ArchivBeschaedigt(const std::string& pfad)
{
    std::string text;
    // A file that cannot be read is not reported as damaged; the caller has to notice that failure
    // by other means.
    if (ReadWholeFile(Dateiname(pfad), text) != 0) return false;
    return ArchivTextBeschaedigt(text);
}

namespace {

// The bytes of a word that are no text (control characters other than tab and line ends, and
// DEL), each as its high bit: eight bytes looked at with no test of each.
uint64_t KeinText(uint64_t w)
{
    // gleich marks the bytes equal to c: the xor makes them zero, and adding 0x7F to the low seven
    // bits sets the high bit for all others. With c a tab, byte 0x09 gives 0, then 0x7F, and is
    // marked; 0x0A gives 3, then 0x82, and is not. Sums stay below 0x100, so no byte carries into
    // its neighbour.
    constexpr uint64_t Eins = 0x0101010101010101ull, Hoch = 0x8080808080808080ull, Rest = 0x7F7F7F7F7F7F7F7Full;
    const auto gleich = [&](unsigned char c) {
        const uint64_t t = w ^ (Eins * c);
        return ~(((t & Rest) + Rest) | t) & Hoch;
    };
    // Adding 0x60 reaches the high bit from 0x20 on: 0x1F gives 0x7F and is marked, 0x20 gives
    // 0x80 and is not. The ~w leaves out bytes from 0x80 up, which are Windows-1252 characters
    // such as umlauts.
    const uint64_t unter20 = ~((w & Rest) + Eins * 0x60) & ~w & Hoch;
    return (unter20 & ~(gleich('\t') | gleich('\r') | gleich('\n'))) | gleich(0x7F);
}

} // namespace

// Looks first for bytes that no text file holds, then at the shape of each line: blank, comment,
// section or key. An empty text counts as undamaged.
bool TVexaCommons::ArchivTextBeschaedigt(std::string_view text)
{
    uint64_t kein = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        // Marks are only gathered here and tested once after the loop, which keeps the loop free
        // of branches.
        kein |= KeinText(w);
    }
    // The up to seven remaining bytes overwrite the front of a word of blanks. Blanks are text, so
    // the filling raises no mark, nor does the whole word when nothing remains.
    uint64_t w = 0x2020202020202020ull; // the rest filled with blanks
    if (i < text.size()) std::memcpy(&w, text.data() + i, text.size() - i);
    if (kein | KeinText(w)) return true;
    for (size_t a = 0; a < text.size();) {
        // A last line without a line end runs to the end of the text; a then becomes size + 1 and
        // the loop stops.
        size_t e = text.find('\n', a);
        if (e == std::string_view::npos) e = text.size();
        const std::string_view zeile = text.substr(a, e - a);
        a = e + 1;
        size_t anfang = 0;
        while (anfang < zeile.size() && (zeile[anfang] == ' ' || zeile[anfang] == '\t' || zeile[anfang] == '\r')) ++anfang;
        if (anfang == zeile.size()) continue;
        const char erstes = zeile[anfang];
        if (erstes == ';' || erstes == '#') continue;
        if (erstes == '[') {
            // Only the closing bracket is required; whatever follows it on the line is ignored.
            if (zeile.find(']', anfang) == std::string_view::npos) return true;
            continue;
        }
        // An equals sign anywhere makes the line a key line, even with nothing before it.
        if (zeile.find('=') == std::string_view::npos) return true;
    }
    return false;
}

bool TVexaCommons::DefekteArchivdateiBehalten(const std::string& pfad)
{
    // The write then starts from an empty file, so that nothing of the damage is carried on;
    // the old bytes are in the copy.
    const std::string name = Dateiname(pfad);
    // FALSE lets the copy replace an earlier .defekt file. The original is deleted only once the
    // copy has succeeded, so a failed copy leaves it in place.
    if (CopyFile(name.c_str(), (name + ".defekt").c_str(), FALSE) == 0) return false;
    return DeleteFile(name.c_str()) != 0;
}

std::string TVexaCommons::DefektMeldung(const std::string& pfad)
{
    // The literal is split after \xE4 because the d that follows is a hexadecimal digit and would
    // be read as part of the escape.
    return "Die Archivdatei " + pfad + " ist besch\xE4" "digt.\nSie wird erst beim Speichern geschrieben; die alte Datei "
           "bleibt dann als " + pfad + ".defekt erhalten.";
}

// Shortens the cleaned name until prefix, name and ending fit the limit. Only the name is cleaned
// and cut: a prefix that is too long by itself comes back whole, with an empty name.
std::string TVexaCommons::MakePdfFilename(const std::string& name, const std::string& praefix)
{
    constexpr size_t Grenze = 255; // bytes of one file name
    const auto utf8 = [](const std::string& t) { return Cp1252ToUtf8(t).size(); };
    const std::string rest = praefix + ".pdf";
    std::string gepflegt = StringPflegeDateiname(name);
    size_t laenge = utf8(rest);
    size_t n = 0;
    for (; n < gepflegt.size(); ++n) {
        // The limit counts UTF-8 bytes, while one byte here is one character. With the prefix "P_"
        // and ".pdf" 6 bytes are taken and 249 remain: 249 plain letters, or 124 umlauts of two
        // bytes each. Counting by character means none is cut in half.
        const size_t zeichen = utf8(gepflegt.substr(n, 1));
        if (laenge + zeichen > Grenze) break;
        laenge += zeichen;
    }
    gepflegt.resize(n);
    return praefix + gepflegt + ".pdf";
}

// Finds out by opening the file for writing; an empty result means it can be written.
std::string TVexaCommons::SchreibFehler(const std::string& pfad)
{
    // As the PDF writer opens it: the program's text as a UTF-8 file name.
    const std::string name = Dateiname(pfad);
    const bool da = GetFileAttributes(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    // An existing file is opened without O_TRUNC, so its contents stay. A missing one is created
    // with O_EXCL: if another program creates it in between, the open fails and that file is not
    // removed below.
    const int fd = da ? ::open(name.c_str(), O_WRONLY | O_CLOEXEC) : ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        // Only the empty file made by this test is removed.
        if (!da) ::unlink(name.c_str());
        return "";
    }
    switch (errno) {
    case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
    case ENOENT:
    case ENOTDIR: return "Der Ordner der Datei ist nicht vorhanden.";
    case EACCES:
    case EPERM: return "Keine Berechtigung zum Schreiben.";
    case EISDIR: return "Unter diesem Namen steht ein Ordner.";
    case ENOSPC:
    case EDQUOT: return "Der Datentr\xE4ger ist voll.";
    case EROFS: return "Der Datentr\xE4ger ist schreibgesch\xFCtzt.";
    default: return "Die Datei kann nicht ge\xF6" "ffnet werden (Fehler " + std::to_string(errno) + ").";
    }
}

std::string TVexaCommons::StringPflegeDateiname(const std::string& text)
{
    // Each listed character becomes one underscore, so the length stays the same: "Haus 1, a.b"
    // gives "Haus_1__a_b". Dots go too, so an ending has to be added afterwards, as
    // MakePdfFilename does.
    std::string t = text;
    for (char zeichen : std::string("./\\:*?\"<>| ,")) std::replace(t.begin(), t.end(), zeichen, '_');
    return t;
}

std::string TVexaCommons::TempOrdner()
{
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp, so ordner is not empty when back() is called
    // below.
    std::string ordner = tmp && *tmp ? tmp : "/tmp";
    if (ordner.size() > 259) ordner = "/tmp";
    // Callers can append a file name directly, as the result ends in a slash in every case.
    // Whether the folder exists is not tested.
    if (ordner.back() != '/') ordner += '/';
    return ordner;
}

} // namespace certprint
