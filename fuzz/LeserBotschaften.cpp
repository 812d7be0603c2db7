// The messages between the suite's programs, as a receiver reads them from whatever another
// process writes to its socket: any bytes give a message, a need for more, or a refusal;
// a message read is the one the encoder writes for it and reads back as itself; a message
// arriving in pieces is never refused for a piece; a refusal stays one however many bytes
// follow, and a need for more ends in a message once enough bytes have come.

#include "LeserHilfen.h"

#include "owl/TProgrammBotschaften.h"

#include <string>

namespace fuzz {

namespace {

const char* BotschaftName = "programmbotschaft";

// The longest a message can be: header, a name of 255 bytes, both parameters.
constexpr size_t Laengste = 11 + 255 + 16;

TProgrammBotschaft Fest(UINT nachricht, WPARAM w, LPARAM l) { return {nachricht, {}, w, l}; }
TProgrammBotschaft Registriert(std::string name, WPARAM w, LPARAM l) { return {0, std::move(name), w, l}; }

std::vector<TMuster> BotschaftMuster()
{
    std::vector<TMuster> m;
    const auto dazu = [&m](const TProgrammBotschaft& b, bool senden) {
        m.push_back({ProgrammBotschaftKodieren(b, senden), {}, 11}); // 11: the header, where the name begins
    };
    dazu(Registriert("HITZEWACHT_PROJEKT_OEFFNEN", 7, -1), true);
    dazu(Fest(53385, 0, 0), false);
    dazu(Fest(0xFFFFFFFFu, WPARAM(-1), LPARAM(0x8000000000000000ULL)), true);
    dazu(Registriert(std::string(255, 'x'), 1, 2), false);
    return m;
}

bool Gleich(const TProgrammBotschaft& a, const TProgrammBotschaft& b)
{
    return a.Nachricht == b.Nachricht && a.Name == b.Name && a.wParam == b.wParam && a.lParam == b.lParam;
}

TBotschaftGelesen Lesen(std::string_view d, TProgrammBotschaft& m, bool& senden, size_t& laenge)
{
    m = TProgrammBotschaft{};
    senden = false;
    laenge = 0;
    return ProgrammBotschaftLesen(d, m, senden, laenge);
}

Befund BotschaftLesen(std::string_view d)
{
    TProgrammBotschaft m;
    bool senden = false;
    size_t laenge = 0;
    const TBotschaftGelesen g = Lesen(d, m, senden, laenge);
    if (g == TBotschaftGelesen::Unvollstaendig) {
        // More bytes make it a message (or show it is none), never a wait without end.
        if (d.size() >= Laengste) Verletzt(BotschaftName, "more wanted after the longest message");
        std::string mehr(d);
        mehr.resize(Laengste, '\0');
        TProgrammBotschaft n;
        bool s = false;
        size_t l = 0;
        if (Lesen(mehr, n, s, l) == TBotschaftGelesen::Unvollstaendig) Verletzt(BotschaftName, "still more wanted at the longest message");
        return Befund::Fehler;
    }
    if (g == TBotschaftGelesen::Fremd) {
        std::string mehr(d);
        mehr.append(Laengste, '\0');
        TProgrammBotschaft n;
        bool s = false;
        size_t l = 0;
        if (Lesen(mehr, n, s, l) != TBotschaftGelesen::Fremd) Verletzt(BotschaftName, "a refusal that more bytes undo");
        return Befund::Fehler;
    }
    if (laenge > d.size() || laenge != 11 + m.Name.size() + 16) Verletzt(BotschaftName, "a message of the wrong length");
    if (!m.Name.empty() && m.Nachricht != 0) Verletzt(BotschaftName, "a message with both a name and a number");
    const std::string_view eigen = d.substr(0, laenge);
    // Its bytes are the encoder's, but for the number that a named message leaves out.
    std::string kodiert = ProgrammBotschaftKodieren(m, senden);
    std::string erwartet(eigen);
    if (!m.Name.empty()) erwartet.replace(6, 4, 4, '\0');
    if (kodiert != erwartet) Verletzt(BotschaftName, "the encoder writes the message otherwise");
    TProgrammBotschaft n;
    bool s = false;
    size_t l = 0;
    if (Lesen(kodiert, n, s, l) != TBotschaftGelesen::Ganz || !Gleich(n, m) || s != senden || l != laenge)
        Verletzt(BotschaftName, "the encoded message reads back otherwise");
    // The bytes after it are the next message's: they change nothing of this one.
    if (Lesen(eigen, n, s, l) != TBotschaftGelesen::Ganz || !Gleich(n, m) || s != senden || l != laenge)
        Verletzt(BotschaftName, "the message depends on the bytes after it");
    // A message arrives in pieces: each piece before the last asks for more.
    for (size_t k = 0; k < laenge; ++k)
        if (Lesen(eigen.substr(0, k), n, s, l) != TBotschaftGelesen::Unvollstaendig)
            Verletzt(BotschaftName, "a piece of a message that does not ask for more");
    return Befund::Ganz;
}

} // namespace

void BotschaftenLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({BotschaftName, BotschaftMuster, BotschaftLesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
