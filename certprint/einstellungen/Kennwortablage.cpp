#include "einstellungen/Kennwortablage.h"

#include "einstellungen/Ordner.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace certprint {

namespace {

// ---- the file ----

std::string Hex(const std::string& wert)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string s;
    for (unsigned char c : wert) s += ziffern[c >> 4], s += ziffern[c & 15];
    return s;
}

bool AusHex(const std::string& hex, std::string& wert)
{
    if (hex.size() % 2) return false;
    const auto z = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    std::string w;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int a = z(hex[i]), b = z(hex[i + 1]);
        if (a < 0 || b < 0) return false;
        w.push_back(static_cast<char>(a * 16 + b));
    }
    wert = w;
    return true;
}

class TKennwortdatei : public TKennwortablage
{
public:
    explicit TKennwortdatei(std::string datei) : Datei(std::move(datei)) {}

    bool Lesen(const std::string& name, std::string& wert) override
    {
        wert.clear();
        const auto alle = Alle();
        const auto it = alle.find(name);
        if (it == alle.end()) return false;
        wert = it->second;
        return true;
    }

    bool Speichern(const std::string& name, const std::string& wert) override
    {
        auto alle = Alle();
        if (wert.empty()) {
            if (!alle.erase(name)) return true;
        } else {
            alle[name] = wert;
        }
        std::string text;
        for (const auto& [n, w] : alle) text += n + "=" + Hex(w) + "\n";
        // Made with mode 0600 first: the save keeps the mode of the file it replaces.
        if (!PrivateDateiAnlegen(Datei)) return false;
        ::chmod(Datei.c_str(), 0600);
        return AtomicSave(Datei, text);
    }

    bool Schluesselbund() const override { return false; }

private:
    std::map<std::string, std::string> Alle() const
    {
        std::map<std::string, std::string> alle;
        std::string inhalt;
        if (ReadWholeFile(Datei, inhalt) != 0) return alle;
        std::istringstream zeilen(inhalt);
        for (std::string zeile; std::getline(zeilen, zeile);) {
            const size_t gleich = zeile.find('=');
            std::string wert;
            if (gleich != std::string::npos && AusHex(zeile.substr(gleich + 1), wert))
                alle[zeile.substr(0, gleich)] = wert;
        }
        return alle;
    }

    std::string Datei;
};

// ---- the desktop's secret service ----

const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "de.hitzewacht.certprint.Kennwort",
        SECRET_SCHEMA_NONE,
        {{"eintrag", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

class TSchluesselbund : public TKennwortablage
{
public:
    bool Lesen(const std::string& name, std::string& wert) override
    {
        wert.clear();
        GError* fehler = nullptr;
        gchar* kennwort = secret_password_lookup_sync(Schema(), nullptr, &fehler, "eintrag", name.c_str(), nullptr);
        if (fehler) g_error_free(fehler);
        if (!kennwort) return false;
        wert = Utf8ToCp1252(kennwort);
        secret_password_free(kennwort);
        return true;
    }

    bool Speichern(const std::string& name, const std::string& wert) override
    {
        GError* fehler = nullptr;
        bool gut;
        if (wert.empty()) {
            secret_password_clear_sync(Schema(), nullptr, &fehler, "eintrag", name.c_str(), nullptr);
            gut = !fehler;
        } else {
            const std::string etikett = "certprint " + name;
            gut = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, etikett.c_str(),
                                             Cp1252ToUtf8(wert).c_str(), nullptr, &fehler, "eintrag", name.c_str(),
                                             nullptr);
        }
        if (fehler) g_error_free(fehler);
        return gut;
    }

    bool Schluesselbund() const override { return true; }
};

// Whether a session bus is there at all, so that no bus is started on a machine without one.
bool SitzungsbusDa()
{
    const char* adresse = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (adresse && *adresse) return true;
    const char* laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (!laufzeit || !*laufzeit) return false;
    struct stat st
    {
    };
    return ::stat((std::string(laufzeit) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace

std::unique_ptr<TKennwortablage> KennwortdateiOeffnen(const std::string& datei)
{
    return std::make_unique<TKennwortdatei>(datei);
}

std::unique_ptr<TKennwortablage> SchluesselbundOeffnen()
{
    if (!SitzungsbusDa()) return nullptr;
    GError* fehler = nullptr;
    SecretService* dienst = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &fehler);
    if (fehler) g_error_free(fehler);
    if (!dienst) return nullptr;
    g_object_unref(dienst);
    return std::make_unique<TSchluesselbund>();
}

std::unique_ptr<TKennwortablage> KennwortablageOeffnen(const std::string& konfigOrdner)
{
    if (auto bund = SchluesselbundOeffnen()) return bund;
    return KennwortdateiOeffnen(konfigOrdner + "kennwoerter");
}

} // namespace certprint
