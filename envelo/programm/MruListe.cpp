/*
 * Keeps the list in one heap object that MruAnlegen makes and MruFreigeben deletes; the functions
 * between them take its pointer. Texte holds Kapazitaet strings throughout, of which the first
 * Gefuellt count as stored, so writing by index needs no growing. Texts come in through Gekuerzt,
 * set by index, added as the newest or loaded from a store, and go out to a buffer, a menu or a
 * store. The INI section and the registry key share the value names of Schluessel.
 */
#include "programm/MruListe.h"

#include "win/Codepage1252.h"
#include "win/Lstrcmpi.h"
#include "win/Profile.h"
#include "win/Registry.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cstring>

namespace {

// A null text becomes "", and the cut leaves room for the terminating zero: a size of 5 keeps 4
// characters.
std::string Gekuerzt(const TMruListe& l, const char* text)
{
    std::string t = text ? text : "";
    if (l.Eintragsgroesse && t.size() > l.Eintragsgroesse - 1u) t.resize(l.Eintragsgroesse - 1u);
    return t;
}

// With ErsteMenueId 100, command 101 is entry 0, and the separator's command 100 gives -1, which
// the callers reject.
int Index(const TMruListe& l, int index, bool istBefehl) { return istBefehl ? index - (l.ErsteMenueId + 1) : index; }

std::string Schluessel(int i) { return "File" + std::to_string(i + 1); }

} // namespace

TMruListe* MruAnlegen(WORD angezeigt, WORD kapazitaet, WORD eintragsgroesse, WORD ersteMenueId)
{
    if (!kapazitaet || !eintragsgroesse) return nullptr;
    auto* l = new TMruListe;
    l->Angezeigt = angezeigt;
    l->Kapazitaet = kapazitaet;
    l->Eintragsgroesse = eintragsgroesse;
    l->ErsteMenueId = ersteMenueId;
    l->Texte.assign(kapazitaet, std::string());
    return l;
}

void MruFreigeben(TMruListe* liste) { delete liste; }

void MruAnzeigeSetzen(TMruListe* liste, WORD n)
{
    if (liste) liste->Angezeigt = std::min(n, liste->Kapazitaet);
}

bool MruEintragSetzen(TMruListe* liste, int index, const char* text)
{
    if (!liste || index < 0 || index >= 9 || index >= liste->Kapazitaet) return false;
    liste->Texte[index] = Gekuerzt(*liste, text);
    liste->Gefuellt = std::max<WORD>(liste->Gefuellt, static_cast<WORD>(index + 1));
    return true;
}

bool MruEintragLesen(const TMruListe* liste, int index, bool istBefehl, char* puffer, int groesse)
{
    if (!liste || !puffer || groesse <= 0) return false;
    const int i = Index(*liste, index, istBefehl);
    if (i < 0 || i >= liste->Gefuellt) return false;
    const std::string& t = liste->Texte[i];
    const size_t n = std::min(t.size(), static_cast<size_t>(groesse - 1));
    std::memcpy(puffer, t.data(), n);
    puffer[n] = '\0';
    return true;
}

void MruEintragNeu(TMruListe* liste, const char* text)
{
    if (!liste) return;
    // Cut before the comparison because stored entries are cut too; a long name would otherwise
    // miss its own entry.
    const std::string neu = Gekuerzt(*liste, text);
    int bis = -1;
    for (int i = 0; i < liste->Gefuellt; ++i)
        if (lstrcmpiA(liste->Texte[i].c_str(), neu.c_str()) == 0) bis = i;
    // No equal entry: the list grows by one or, when full, gives up its last. With capacity 3, A B
    // C and a new D end as D A B.
    if (bis < 0) {
        liste->Gefuellt = std::min<WORD>(static_cast<WORD>(liste->Gefuellt + 1), liste->Kapazitaet);
        bis = liste->Gefuellt - 1;
    }
    // Moves the entries above the freed place down by one, from the bottom so that none is
    // overwritten before it is copied: A B C with B again becomes B A C.
    for (int i = bis; i > 0; --i) liste->Texte[i] = liste->Texte[i - 1];
    liste->Texte[0] = neu;
}

bool MruEintragLoeschen(TMruListe* liste, int index, bool istBefehl)
{
    if (!liste) return false;
    const int i = Index(*liste, index, istBefehl);
    if (i < 0 || i >= liste->Gefuellt) return false;
    liste->Texte.erase(liste->Texte.begin() + i);
    // Brings the size back to Kapazitaet after the erase, which later writes by index rely on.
    liste->Texte.emplace_back();
    --liste->Gefuellt;
    return true;
}

void MruMenueAufbauen(const TMruListe* liste, QMenu* menue, UINT vorBefehl)
{
    if (!liste || !menue) return;
    QAction* vor = nullptr;
    // actions() returns a list of its own, so items can leave the menu during the walk.
    for (QAction* a : menue->actions()) {
        const UINT id = a->data().toUInt();
        // The range covers the separator and as many items as the list can hold, not just
        // Angezeigt, so items of an earlier, longer display go too.
        if (id >= liste->ErsteMenueId && id <= static_cast<UINT>(liste->ErsteMenueId + liste->Kapazitaet)) {
            menue->removeAction(a);
            delete a;
        } else if (id == vorBefehl && !vor) vor = a;
    }
    if (!liste->Gefuellt) return;
    QAction* trenner = new QAction(menue);
    trenner->setSeparator(true);
    trenner->setData(static_cast<UINT>(liste->ErsteMenueId));
    // Inserting before the same action each time keeps the entries in order; with vor null, Qt
    // appends at the end.
    menue->insertAction(vor, trenner);
    const int n = std::min<int>(liste->Gefuellt, liste->Angezeigt);
    for (int i = 0; i < n; ++i) {
        const std::string text = "&" + std::to_string(i + 1) + " " + Cp1252ToUtf8(liste->Texte[i]);
        auto* a = new QAction(QString::fromStdString(text), menue);
        a->setData(static_cast<UINT>(liste->ErsteMenueId + 1 + i));
        menue->insertAction(vor, a);
    }
}

bool MruInIniSpeichern(const TMruListe* liste, const char* sektion, const char* iniDatei)
{
    if (!liste) return false;
    // Keys past Gefuellt are written empty, so old values do not come back and loading stops at
    // the first of them.
    for (int i = 0; i < liste->Kapazitaet; ++i)
        WritePrivateProfileString(sektion, Schluessel(i).c_str(), i < liste->Gefuellt ? liste->Texte[i].c_str() : "",
                                  iniDatei);
    return true;
}

bool MruAusIniLaden(TMruListe* liste, const char* sektion, const char* iniDatei)
{
    if (!liste) return false;
    std::vector<char> puffer(liste->Eintragsgroesse + 10u);
    for (int i = 0; i < liste->Kapazitaet; ++i) {
        GetPrivateProfileString(sektion, Schluessel(i).c_str(), "", puffer.data(), static_cast<DWORD>(puffer.size()),
                                iniDatei);
        if (!puffer[0]) break;
        MruEintragSetzen(liste, i, puffer.data());
    }
    return true;
}

bool MruInRegistrySpeichern(const TMruListe* liste, const char* schluessel)
{
    if (!liste) return false;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, schluessel, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return true;
    for (int i = 0; i < liste->Kapazitaet; ++i) {
        const std::string& t = i < liste->Gefuellt ? liste->Texte[i] : std::string();
        RegSetValueEx(key, Schluessel(i).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(t.c_str()),
                      static_cast<DWORD>(t.size()));
    }
    RegCloseKey(key);
    return true;
}

bool MruAusRegistryLaden(TMruListe* liste, const char* schluessel)
{
    if (!liste) return false;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, schluessel, 0, KEY_READ, &key) != ERROR_SUCCESS) return true;
    std::vector<char> puffer(liste->Eintragsgroesse + 10u);
    for (int i = 0; i < liste->Kapazitaet; ++i) {
        // The call replaces the size with the length read, so it is set anew each round; the byte
        // held back takes the zero below.
        DWORD groesse = static_cast<DWORD>(puffer.size() - 1);
        DWORD typ = 0;
        if (RegQueryValueEx(key, Schluessel(i).c_str(), nullptr, &typ, reinterpret_cast<BYTE*>(puffer.data()),
                            &groesse) != ERROR_SUCCESS)
            break;
        puffer[groesse] = '\0';
        if (!puffer[0]) break;
        MruEintragSetzen(liste, i, puffer.data());
    }
    RegCloseKey(key);
    return true;
}
