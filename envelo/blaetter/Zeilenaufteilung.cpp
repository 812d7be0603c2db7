/*
 * Splits tables into pages by walking each list once, in order, with c as the index of the current
 * page and u as the lines already used on it. An element that still fits moves the end of the
 * page's range; otherwise a new range starts at that element. Envelope tables may break inside an
 * object's rows and the area take-off between an item's entries, while volume entries stay whole.
 * Nothing is kept between calls, so a result depends on the arguments alone.
 */
#include "blaetter/Zeilenaufteilung.h"

#include <algorithm>
#include <cstddef>

namespace {

// The entry of page c; the list grows with the pages.
template <class T> T& Seite(std::vector<T>& seiten, int c)
{
    // Growing may move the entries, so a returned reference holds only until the next call; the
    // splitters fetch it anew for each page.
    if (static_cast<std::size_t>(c) >= seiten.size()) seiten.resize(static_cast<std::size_t>(c) + 1);
    return seiten[static_cast<std::size_t>(c)];
}

// Logo lines of the take-offs: counted only when the logo is on every page.
int LogoZeilenJedeSeite(const TLogoAngaben& logo)
{
    return logo.LogoInclude == 1 && logo.Plazierung == 1 ? LogoZeilen(logo) : 0;
}

} // namespace

int LogoZeilen(const TLogoAngaben& logo)
{
    // The division rounds down and one line is added: heights 38 and 40 both give 3 lines.
    return logo.LogoInclude == 1 ? logo.LogoHoehe / Zeilenhoehe + 1 : 0;
}

std::vector<TZeilenabschnitt> ZeilenAufteilen(const std::vector<int>& zeilenJeObjekt, int h, int o, int f,
                                              int druckhoehe, const TLogoAngaben& logo)
{
    const int logoZeilen = LogoZeilen(logo);
    // A height below 800 costs one line per full 19 units (700 loses 100 / 19 = 5); a greater one
    // gains nothing.
    const int kurzeSeite = std::max(0, (800 - druckhoehe) / Zeilenhoehe);
    const int l = 35 - logoZeilen - kurzeSeite;
    // k is p plus the o lines of one object. With h 10, o 2, f 2, height 800 and no logo, l is 35,
    // p 21 and k 23.
    int p = l - h - o - f; // rows of a full page
    int k = l - h - f;     // lines a page holds
    const bool logoNurErsteSeite = logo.LogoInclude == 1 && logo.Plazierung == 0;
    bool logoZurueck = false;

    std::vector<TZeilenabschnitt> a(10);
    int c = 0, u = 0;
    for (int i = 0; i < static_cast<int>(zeilenJeObjekt.size()); ++i) {
        const int r = zeilenJeObjekt[static_cast<std::size_t>(i)];
        // The first page's logo lines are given back once, at the first object handled after page
        // 0; the flag stops them being added again.
        if (logoNurErsteSeite && c >= 1 && !logoZurueck) {
            p += logoZeilen;
            k += logoZeilen;
            logoZurueck = true;
        }
        if (r <= p) {
            // An object without rows uses no lines and opens no page.
            if (r <= 0) continue;
            u += r + o;
            if (u > k) {
                Seite(a, c).EndObjekt = i;
                u = r + o;
                ++c;
                Seite(a, c) = {i, i + 1, 0, r, u};
            } else {
                TZeilenabschnitt& s = Seite(a, c);
                s.EndObjekt = i + 1;
                s.EndZeile = r;
                s.Zeilen = u;
            }
            continue;
        }
        // More rows than a page: the rest of the current page, full pages, the remainder.
        int frei = p - u;
        // frei equal to p means an untouched page, handled as full pages below. With p 21, o 2 and
        // u 12, an object of 30 rows puts rows 0 to 8 here (12 + 9 + 2 = 23 lines) and 9 to 29 on
        // the next page.
        if (frei >= 1 && frei < p) {
            TZeilenabschnitt& s = Seite(a, c);
            s.EndObjekt = i + 1;
            s.EndZeile = frei;
            s.Zeilen = u + frei + o;
        } else {
            frei = 0;
        }
        const int q = (r - frei) / p, m = (r - frei) % p;
        for (int j = 0; j < q; ++j) {
            // Only the very first object may use page 0, which is still empty; others open a new
            // page.
            if (!(i == 0 && j == 0)) ++c;
            Seite(a, c) = {i, i + 1, j * p + frei, (j + 1) * p + frei, p + o};
        }
        if (m >= 1) {
            ++c;
            Seite(a, c) = {i, i + 1, q * p + frei, q * p + frei + m, m + o};
            u = m + o;
        } else {
            u = k; // the last page is full: the next object begins a new one
        }
    }
    a.resize(static_cast<std::size_t>(c) + 1);
    return a;
}

int EintragZeilen(int art, int zeilenListe1, int zeilenListe2, bool flaechenberechnung)
{
    if (art == 0) return 1;
    return zeilenListe1 + (flaechenberechnung ? std::max(1, zeilenListe2) : zeilenListe2);
}

std::vector<TEintragsbereich> AufmassAufteilen(const std::vector<int>& zeilenJeEintrag, int druckhoehe,
                                               const TLogoAngaben& logo)
{
    // Unlike the envelope tables, a height above 1260 adds lines here.
    const int k = 49 - (1260 - druckhoehe) / Zeilenhoehe - LogoZeilenJedeSeite(logo);
    // An empty list still yields one page with an empty range.
    std::vector<TEintragsbereich> seiten(1);
    int c = 0, u = 0;
    for (int e = 0; e < static_cast<int>(zeilenJeEintrag.size()); ++e) {
        const int n = zeilenJeEintrag[static_cast<std::size_t>(e)];
        if (u + n > k) {
            Seite(seiten, c).EndEintrag = e;
            ++c;
            Seite(seiten, c) = {e, e + 1};
            u = n;
        } else {
            Seite(seiten, c).EndEintrag = e + 1;
            u += n;
        }
    }
    return seiten;
}

std::vector<TFlaechenseite> FlaechenAufteilen(const std::vector<std::vector<TFlaechenposten>>& fassaden,
                                              int druckhoehe, const TLogoAngaben& logo)
{
    const int l = 55 - LogoZeilenJedeSeite(logo) - (1260 - druckhoehe) / Zeilenhoehe;
    const int k = l - 4 - 2;
    std::vector<TFlaechenseite> seiten(10);
    int c = 0, u = 0;
    for (int i = 0; i < static_cast<int>(fassaden.size()); ++i) {
        const auto& posten = fassaden[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(posten.size()); ++j) {
            const TFlaechenposten& p = posten[static_cast<std::size_t>(j)];
            if (u + p.Zeilen <= k) {
                u += p.Zeilen;
                TFlaechenseite& s = Seite(seiten, c);
                s.EndFassade = i + 1;
                s.EndPosten = j + 1;
                // Resets the end left by a split item earlier on this page.
                s.EndEintrag = -1;
                s.Zeilen = u;
                continue;
            }
            if (p.Eintraege.empty()) {
                if (u + 1 > k) {
                    ++c;
                    Seite(seiten, c) = {i, i + 1, j, j + 1, 0, 0, 2};
                    u = 2;
                } else {
                    u += 1;
                    TFlaechenseite& s = Seite(seiten, c);
                    s.EndFassade = i + 1;
                    s.EndPosten = j + 1;
                    s.EndEintrag = 0;
                    s.Zeilen = u + 1;
                }
                continue;
            }
            // An item too long for the rest of the page is split at once, even if it would fit a
            // page alone. With k 49, u 45 and entries of 3 and 3 lines, the first stays (u 48) and
            // the second opens a page with u 4, one line more than its own.
            for (int e = 0; e < static_cast<int>(p.Eintraege.size()); ++e) {
                const int n = p.Eintraege[static_cast<std::size_t>(e)];
                if (u + n > k) {
                    ++c;
                    u = n + 1;
                    Seite(seiten, c) = {i, i + 1, j, j + 1, e, e + 1, u};
                } else {
                    u += n;
                    TFlaechenseite& s = Seite(seiten, c);
                    s.EndFassade = i + 1;
                    s.EndPosten = j + 1;
                    s.EndEintrag = e + 1;
                    s.Zeilen = u + 1;
                }
            }
        }
        if (!posten.empty()) {
            u += 1; // the facade's sum
            Seite(seiten, c).Zeilen = u;
        }
    }
    // Drops the unused pre-allocated pages; without items one page of 0 lines remains, which
    // Ausgeben rejects.
    seiten.resize(static_cast<std::size_t>(c) + 1);
    return seiten;
}

std::vector<TTabellenseitenbereich> TabelleAufteilen(int zeilen, int zeilenJeSeite)
{
    const int n = std::max(1, zeilenJeSeite);
    std::vector<TTabellenseitenbereich> seiten;
    for (int k = 0; k < zeilen / n; ++k) seiten.push_back({n, k * n});
    // 95 rows at 40 per page give {40, 0}, {40, 40} and {15, 80}; no rows give an empty list.
    if (zeilen > 0 && zeilen % n > 0) seiten.push_back({zeilen % n, zeilen / n * n});
    return seiten;
}

int MassenzeilenJeSeite(int druckhoehe, const TLogoAngaben& logo)
{
    return std::max(1, druckhoehe / Zeilenhoehe - LogoZeilenJedeSeite(logo) - 12);
}
