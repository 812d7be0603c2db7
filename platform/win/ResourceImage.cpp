/*
 * Turns a parsed resource script into one flat byte image and reads such an image back.
 * ResourceImageWrite appends the sections in a fixed order and fills in lengths and offsets once
 * they are known; ResourceImageRead walks the same order with a bounds-checked cursor. Pictures
 * and script names are decoded at once, while the text table and the dialog and menu index keep
 * pointing into the caller's bytes. Dialogs and menus are decoded once for checking and again at
 * their first lookup, so both passes share DialogLesen and MenuLesen. Writer and reader must agree
 * field by field.
 */
#include "win/ResourceImage.h"

#include "core/ByteImage.h"
#include "win/Codepage1252.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace {

// The length is given explicitly because the mark contains a zero byte; built from the bare
// literal, the view would end after seven characters.
constexpr std::string_view BildKennung("RESBILD\0", 8);
constexpr uint32_t BildVersion = 1;
constexpr size_t BildKopf = 16; // the mark, the version and the length
// Popups inside popups: deeper than any menu a person can open, and the reader's recursion stays small.
constexpr int BildMenuTiefe = 32;

// Builds the image by appending to one string. Places to be filled later are kept as offsets, not
// pointers, since appending may move the buffer.
class TBildSchreiber {
public:
    std::string b;

    void U8(uint8_t v) { b.push_back(static_cast<char>(v)); }
    void U32(uint32_t v)
    {
        char s[4];
        image::PutU32(reinterpret_cast<uint8_t*>(s), 0, v);
        b.append(s, 4);
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Text(std::string_view t)
    {
        U32(static_cast<uint32_t>(t.size()));
        b.append(t);
    }
    void Id(const TResId& id)
    {
        U8(id.IsNumber() ? 0 : 1);
        if (id.IsNumber()) I32(id.Number());
        else Text(id.Name());
    }
    // A place for a number written later.
    size_t Platz()
    {
        U32(0);
        return b.size() - 4;
    }
    // Overwrites four bytes that must already exist; it doesn't extend the buffer.
    void Setzen(size_t stelle, uint32_t v) { image::PutU32(reinterpret_cast<uint8_t*>(b.data()), stelle, v); }

    // Writes a menu level depth first: each entry is followed directly by the count and entries of
    // its own popup. An entry without children still writes a count of 0, which the reader relies
    // on.
    void Eintraege(const std::vector<TMenuItemTemplate>& items)
    {
        U32(static_cast<uint32_t>(items.size()));
        for (const TMenuItemTemplate& m : items) {
            Text(m.Text);
            I32(m.Id);
            // One bit per flag, the separator lowest: a grayed popup gives 2 + 8 = 10. Bit 7 stays
            // clear, and the reader refuses an entry that has it set.
            U8(static_cast<uint8_t>(m.Separator | m.Popup << 1 | m.Checked << 2 | m.Grayed << 3 | m.Inactive << 4 |
                                    m.Help << 5 | m.Break << 6));
            I32(m.Line);
            Eintraege(m.Items);
        }
    }
    void Bilder(const std::map<TResId, TImageResource>& bilder)
    {
        U32(static_cast<uint32_t>(bilder.size()));
        for (const auto& [id, b] : bilder) {
            // The id stored is the picture's own, while the order comes from the map's key. Both
            // must agree, or the reader finds the ids out of order and refuses the image.
            Id(b.Id);
            Text(b.File);
            I32(b.Line);
        }
    }
};

// A cursor over the image or one record. The first failure clears `gut` for good; from then on
// numbers read as 0 and texts as empty, so callers can read several fields in a row and ask Gut()
// once afterwards.
class TBildLeser {
public:
    TBildLeser(std::string_view bild) : d(reinterpret_cast<const uint8_t*>(bild.data())), n(bild.size()) {}
    // The bytes of one record.
    TBildLeser(std::string_view bild, TResourceImageIndex::TStelle stelle) : TBildLeser(bild.substr(stelle.Ab, stelle.Laenge)) {}

    bool Gut() const { return gut; }
    size_t Stelle() const { return i; }
    const uint8_t* Daten() const { return d; }

    // Checks that the bytes are there without moving on. Since i never exceeds n, n - i cannot
    // wrap, and comparing against the rest avoids an overflowing i + bytes.
    bool Platz(size_t bytes)
    {
        if (gut && n - i >= bytes) return true;
        gut = false;
        return false;
    }
    uint8_t U8() { return Platz(1) ? d[i++] : 0; }
    uint32_t U32()
    {
        if (!Platz(4)) return 0;
        const uint32_t v = image::GetU32(d, i);
        i += 4;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // The view points into the image itself and is valid only as long as those bytes are; Text()
    // makes a copy.
    std::string_view TextSicht()
    {
        const uint32_t laenge = U32();
        if (!Platz(laenge)) return {};
        const std::string_view t(reinterpret_cast<const char*>(d + i), laenge);
        i += laenge;
        return t;
    }
    std::string Text() { return std::string(TextSicht()); }
    TResId Id()
    {
        const uint8_t art = U8();
        if (art == 0) return TResId(I32());
        if (art != 1) gut = false;
        TResId id;
        // A name that reads as a number would be the number: such a name is no name of a script.
        const std::string name = Text();
        if (gut) id = TResId(name);
        if (id.IsNumber()) gut = false;
        return id;
    }
    // A count of records that each take at least `mindestens` bytes: more than the image holds is damage.
    uint32_t Anzahl(size_t mindestens)
    {
        const uint32_t a = U32();
        // Dividing avoids the overflow a product could have. With 100 bytes left and records of at
        // least 17, a count above 5 is refused, before a caller sizes a vector by it.
        if (gut && a > (n - i) / mindestens) gut = false;
        return gut ? a : 0;
    }
    void Fehler() { gut = false; }
    // On to a place behind the present one.
    void Springen(size_t stelle)
    {
        // Moves forward only; the end of the data itself is a valid target.
        if (gut && stelle >= i && stelle <= n) i = stelle;
        else gut = false;
    }

    void Eintraege(std::vector<TMenuItemTemplate>& items, int tiefe)
    {
        const uint32_t anzahl = Anzahl(17);
        // The top level is depth 0, so entries are accepted at depths 0 to 31. An empty level at
        // depth 32 passes, because the deepest entries still carry their count of 0.
        if (anzahl && tiefe >= BildMenuTiefe) {
            gut = false;
            return;
        }
        items.resize(anzahl);
        for (TMenuItemTemplate& m : items) {
            m.Text.assign(TextSicht());
            m.Id = I32();
            const uint8_t f = U8();
            if (f >> 7) gut = false;
            m.Separator = f & 1;
            m.Popup = f & 2;
            m.Checked = f & 4;
            m.Grayed = f & 8;
            m.Inactive = f & 16;
            m.Help = f & 32;
            m.Break = f & 64;
            m.Line = I32();
            Eintraege(m.Items, tiefe + 1);
            if (!gut) return;
        }
    }
    // Dialogs or menus: each record is read whole into one scratch record, so that damage
    // anywhere refuses the image now, and only its place is kept for its first use.
    template <class T, class F>
    void Stellen(std::vector<std::pair<TResId, TResourceImageIndex::TStelle>>& ziel, size_t mindestens, F lesen)
    {
        const uint32_t anzahl = Anzahl(mindestens);
        ziel.reserve(anzahl);
        T t;
        for (uint32_t k = 0; k < anzahl && gut; ++k) {
            const uint32_t laenge = U32();
            const size_t ab = i;
            if (!Platz(laenge)) return;
            lesen(*this, t);
            // The record must end exactly where its length says; a decoder that ran into the next
            // record is caught here. Ids must rise strictly, which rules out duplicates and lets
            // Nachschlagen search by halves.
            if (!gut || i != ab + laenge || (!ziel.empty() && !(ziel.back().first < t.Id))) {
                gut = false;
                return;
            }
            ziel.emplace_back(t.Id, TResourceImageIndex::TStelle{ab, laenge});
        }
    }
    // The pictures of one kind, in the order of their ids; an id given twice or out of order is damage.
    void Bilder(std::map<TResId, TImageResource>& ziel)
    {
        // The smallest picture record has 13 bytes: an id of 5 (kind and number or text length), a
        // text length of 4 and a line of 4.
        const uint32_t anzahl = Anzahl(13);
        for (uint32_t k = 0; k < anzahl && gut; ++k) {
            TImageResource b;
            b.Id = Id();
            b.File = Text();
            b.Line = I32();
            if (!gut || (!ziel.empty() && !(std::prev(ziel.end())->first < b.Id))) {
                gut = false;
                return;
            }
            const TResId id = b.Id;
            // The check above has shown this id to be the largest so far, so the end is the right
            // hint.
            ziel.emplace_hint(ziel.end(), id, std::move(b));
        }
    }

private:
    const uint8_t* d;
    size_t n;
    size_t i = 0;
    bool gut = true;
};

// The order of the reads is the format and must match the dialog loop in ResourceImageWrite.
// Shifted fields of equal size would pass the length check in Stellen and simply land in the wrong
// members.
void DialogLesen(TBildLeser& l, TDialogTemplate& d)
{
    d.Id = l.Id();
    d.Extended = l.U8();
    d.X = l.I32();
    d.Y = l.I32();
    d.Cx = l.I32();
    d.Cy = l.I32();
    d.Style = l.U32();
    d.ExStyle = l.U32();
    d.Caption.assign(l.TextSicht());
    d.FontFace.assign(l.TextSicht());
    d.FontSize = l.I32();
    d.FontWeight = l.I32();
    d.FontItalic = l.U8();
    d.Menu = l.Id();
    d.HasMenu = l.U8();
    d.ClassName.assign(l.TextSicht());
    d.Line = l.I32();
    // A control takes at least 48 bytes: three text lengths and nine numbers of 4 bytes each. A
    // field added to controls changes this minimum too.
    d.Controls.resize(l.Anzahl(48));
    for (TControlTemplate& c : d.Controls) {
        c.Statement.assign(l.TextSicht());
        c.ClassName.assign(l.TextSicht());
        c.Text.assign(l.TextSicht());
        c.Id = l.I32();
        c.X = l.I32();
        c.Y = l.I32();
        c.Cx = l.I32();
        c.Cy = l.I32();
        c.Style = l.U32();
        c.ExStyle = l.U32();
        c.HelpId = l.U32();
        c.Line = l.I32();
        if (!l.Gut()) return;
    }
}

void MenuLesen(TBildLeser& l, TMenuTemplate& m)
{
    m.Id = l.Id();
    m.Line = l.I32();
    l.Eintraege(m.Items, 0);
}

template <class T>
const T* Nachschlagen(std::string_view bild, const std::vector<std::pair<TResId, TResourceImageIndex::TStelle>>& stellen,
                      std::map<TResId, T>& gelesen, const TResId& id, void (*lesen)(TBildLeser&, T&))
{
    // Records decoded earlier are served from the map. Its nodes don't move when others are added,
    // so pointers handed out before stay valid.
    if (const auto it = gelesen.find(id); it != gelesen.end()) return &it->second;
    // Finds the first entry not less than the id, which may be a different one; hence the
    // comparison for equality below.
    const auto it = std::lower_bound(stellen.begin(), stellen.end(), id,
                                     [](const auto& eintrag, const TResId& gesucht) { return eintrag.first < gesucht; });
    if (it == stellen.end() || !(it->first == id)) return nullptr;
    // Checked whole when the image was read.
    TBildLeser l(bild, it->second);
    T t;
    lesen(l, t);
    return &gelesen.emplace(id, std::move(t)).first->second;
}

} // namespace

std::string ResourceImageWrite(const TResourceScript& script)
{
    TBildSchreiber s;
    s.b.append(BildKennung);
    s.U32(BildVersion);
    // Filled in at the very end with the size of the whole image, header included; the reader
    // compares it with the bytes it was given.
    const size_t laenge = s.Platz();

    s.U32(static_cast<uint32_t>(script.Names.size()));
    for (const std::string& name : script.Names) s.Text(name);

    // The texts: their entries first, the bytes after them.
    s.U32(static_cast<uint32_t>(script.Strings.size()));
    const size_t eintraege = s.b.size();
    // Reserves 12 bytes per text so that the entries stand together before the first text. With
    // two texts of 5 and 3 bytes and entries starting at 40, the texts begin at 64 and 69.
    s.b.append(12 * script.Strings.size(), '\0');
    size_t k = 0;
    for (const auto& [id, text] : script.Strings) {
        // Converted before measuring, as the sizes differ: "ü" has two bytes in UTF-8 and one in
        // Windows-1252.
        const std::string cp1252 = Utf8ToCp1252(text);
        const size_t e = eintraege + 12 * k++;
        s.Setzen(e, id);
        s.Setzen(e + 4, static_cast<uint32_t>(s.b.size()));
        s.Setzen(e + 8, static_cast<uint32_t>(cp1252.size()));
        s.b.append(cp1252);
    }

    s.U32(static_cast<uint32_t>(script.Dialogs.size()));
    for (const auto& [id, d] : script.Dialogs) {
        const size_t laengeDialog = s.Platz();
        s.Id(d.Id);
        s.U8(d.Extended);
        s.I32(d.X);
        s.I32(d.Y);
        s.I32(d.Cx);
        s.I32(d.Cy);
        s.U32(d.Style);
        s.U32(d.ExStyle);
        s.Text(d.Caption);
        s.Text(d.FontFace);
        s.I32(d.FontSize);
        s.I32(d.FontWeight);
        s.U8(d.FontItalic);
        s.Id(d.Menu);
        s.U8(d.HasMenu);
        s.Text(d.ClassName);
        s.I32(d.Line);
        s.U32(static_cast<uint32_t>(d.Controls.size()));
        for (const TControlTemplate& c : d.Controls) {
            s.Text(c.Statement);
            s.Text(c.ClassName);
            s.Text(c.Text);
            s.I32(c.Id);
            s.I32(c.X);
            s.I32(c.Y);
            s.I32(c.Cx);
            s.I32(c.Cy);
            s.U32(c.Style);
            s.U32(c.ExStyle);
            s.U32(c.HelpId);
            s.I32(c.Line);
        }
        // The length covers the record without its own 4 bytes: a length field at 100 and a record
        // ending at 180 give 76.
        s.Setzen(laengeDialog, static_cast<uint32_t>(s.b.size() - laengeDialog - 4));
    }

    s.U32(static_cast<uint32_t>(script.Menus.size()));
    for (const auto& [id, m] : script.Menus) {
        const size_t laengeMenu = s.Platz();
        s.Id(m.Id);
        s.I32(m.Line);
        s.Eintraege(m.Items);
        s.Setzen(laengeMenu, static_cast<uint32_t>(s.b.size() - laengeMenu - 4));
    }

    s.Bilder(script.Bitmaps);
    s.Bilder(script.Icons);
    s.Bilder(script.Cursors);
    s.Setzen(laenge, static_cast<uint32_t>(s.b.size()));
    // `b` is a member of a local object, so a plain return would copy the whole image.
    return std::move(s.b);
}

const TDialogTemplate* TResourceImageIndex::Dialog(const TResId& id) const
{
    return Nachschlagen(Bild, Dialoge, GeleseneDialoge, id, DialogLesen);
}

const TMenuTemplate* TResourceImageIndex::Menu(const TResId& id) const
{
    return Nachschlagen(Bild, Menues, GeleseneMenues, id, MenuLesen);
}

void TResourceImageIndex::AlleLesen(TResourceScript& script) const
{
    // The lookup cannot come back empty here, since the ids are taken from the very list it
    // searches. An id already in the script's map keeps its old record, as emplace doesn't
    // replace.
    for (const auto& [id, stelle] : Dialoge) script.Dialogs.emplace(id, *Dialog(id));
    for (const auto& [id, stelle] : Menues) script.Menus.emplace(id, *Menu(id));
}

bool ResourceImageRead(std::string_view image, const std::string& name, TResourceScript& script, TStringTable& texts,
                       std::string* error)
{
    const auto scheitern = [&](const char* was) {
        if (error) *error = name + ": " + was;
        return false;
    };
    if (image.size() < BildKopf || image.substr(0, BildKennung.size()) != BildKennung) return scheitern("no resource image");
    TBildLeser l(image);
    l.Springen(BildKennung.size());
    if (l.U32() != BildVersion) return scheitern("a resource image of another version");
    if (l.U32() != image.size() || image.size() > std::numeric_limits<uint32_t>::max())
        return scheitern("the resource image is cut short or too long");

    // Everything is collected here first, so a failure further down leaves the caller's script and
    // table as they were.
    TResourceScript gelesen;
    const uint32_t namen = l.Anzahl(4);
    for (uint32_t k = 0; k < namen && l.Gut(); ++k) gelesen.Names.push_back(l.Text());

    // The texts stay where they are: their entries are checked here, once.
    const uint32_t anzahl = l.Anzahl(12);
    const uint8_t* eintraege = l.Daten() + l.Stelle();
    if (l.Platz(12 * static_cast<size_t>(anzahl))) {
        // `ende` is where the next text has to start. For two entries at 40 it begins at 64; a
        // text of 5 bytes moves it to 69, one of 3 bytes to 72, where the dialogs follow.
        size_t ende = l.Stelle() + 12 * static_cast<size_t>(anzahl);
        for (uint32_t k = 0; k < anzahl; ++k) {
            const uint8_t* e = eintraege + 12 * k;
            // `ab` is compared with `ende` before the length is tested: `ende` lies within the
            // image, so the subtraction from the image's size cannot wrap.
            const uint32_t nummer = image::GetU32(e, 0), ab = image::GetU32(e, 4), laenge = image::GetU32(e, 8);
            // In the order of their numbers, each text right after the one before, all inside the image.
            if ((k > 0 && nummer <= image::GetU32(e - 12, 0)) || ab != ende || laenge > image.size() - ab) {
                l.Fehler();
                break;
            }
            ende = static_cast<size_t>(ab) + laenge;
        }
        l.Springen(ende);
    }
    auto index = std::make_shared<TResourceImageIndex>();
    // The places collected next count from the image's first byte because `l` reads the whole
    // image; the index later cuts its records out of this same view.
    index->Bild = image;
    l.Stellen<TDialogTemplate>(index->Dialoge, 68, DialogLesen);
    l.Stellen<TMenuTemplate>(index->Menues, 17, MenuLesen);
    l.Bilder(gelesen.Bitmaps);
    l.Bilder(gelesen.Icons);
    l.Bilder(gelesen.Cursors);
    // Bytes left over after the cursors count as damage as well.
    if (l.Gut() && l.Stelle() != image.size()) l.Fehler();
    if (!l.Gut()) return scheitern("the resource image is damaged");

    gelesen.Image = std::move(index);
    script = std::move(gelesen);
    // The table gets the checked entries where they stand in the image; no text is converted or
    // decoded here.
    texts = TStringTable(eintraege, anzahl, image);
    return true;
}
